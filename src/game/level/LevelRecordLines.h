// The completion panel's record lines: the level's best time after this run, and the
// "New record" line when this run beat a time stored before. Filled when the panel
// shows, from the level controller (the best time it read on wake, the clock's last
// values).
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class RichTextLabel;

class LevelRecordLines : public Component {
public:
    Ref<RichTextLabel> bestTime;  // "Best time: 00:42" (key ui_best_time_result)
    Ref<GameObject> newRecord;    // shown only when a stored time was beaten

    void OnEnable() override;

    static void Describe(TypeBuilder<LevelRecordLines>& t);
};
