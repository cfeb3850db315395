// Writes the level's clock into the text label on its object every frame while it runs:
// "01:05" as the level stores it (the hidden label whose text becomes the completion
// panel's result), or with `hundredths` the running clock the in-play panel shows beside
// the counter ("01:04.37", from the level controller's currentTime).
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"

#include <string>

class LevelController;
class RichTextLabel;

class LevelClockLabel : public Component {
public:
    bool hundredths = false;

    void OnStart() override;
    void OnUpdate() override;

    // Whole minutes, seconds and hundredths of `seconds`, counted down (never ahead of
    // the clock): 64.379 gives "01:04.37".
    static std::string FormatRunning(float seconds);

    static void Describe(TypeBuilder<LevelClockLabel>& t) { t.field("hundredths", &LevelClockLabel::hundredths); }

private:
    Ref<LevelController> level_;
    Ref<RichTextLabel> label_;
};
