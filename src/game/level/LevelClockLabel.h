// Writes the level's clock ("01:05") into the text label on its object every frame, so
// the completion panel can show the level's time as its result.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"

class LevelController;
class RichTextLabel;

class LevelClockLabel : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;
    static void Describe(TypeBuilder<LevelClockLabel>&) {}

private:
    Ref<LevelController> level_;
    Ref<RichTextLabel> label_;
};
