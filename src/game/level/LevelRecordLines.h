// The completion panel's record lines: the level's best time after this run, and the
// "New record" line when this run beat a time stored before. Filled when the panel
// shows, from the level controller (the best time it read on wake, the clock's last
// values). Below them, from the run's records: the medal won (its disc and name), the
// next medal's time, and the run's place in the level's table of five when it made it.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Image;
class RichTextLabel;

class LevelRecordLines : public Component {
public:
    Ref<RichTextLabel> bestTime;    // "Best time: 00:42" (key ui_best_time_result)
    Ref<GameObject> newRecord;      // shown only when a stored time was beaten
    Ref<Image> medalDisc;           // the medal's colour, grey for none
    Ref<RichTextLabel> medalLine;   // "Gold medal" / "No medal"
    Ref<RichTextLabel> nextMedal;   // "Next: silver at 00:30" / "Every medal won"
    Ref<RichTextLabel> tablePlace;  // "Place 2 among your five best"; hidden when it did not

    void OnEnable() override;
    void showMedal();

    static void Describe(TypeBuilder<LevelRecordLines>& t);
};
