/*
 * Copies the level controller's clock into the text label on the same object. Both references are
 * resolved once at start, and the text is written only while countTime is set, so the last value
 * stays visible when the clock stops.
 */
#include "game/level/LevelClockLabel.h"

#include "game/level/LevelController.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

std::string LevelClockLabel::FormatRunning(float seconds) {
    // NaN and infinity give 0, and negative input is raised to 0. For example, 125.5 becomes 12550
    // hundredths, which split into "02:05.50".
    long long hundredths = std::isfinite(seconds) ? static_cast<long long>(std::floor(std::max(0.0f, seconds) * 100.0f)) : 0;
    return fmt::format("{:02d}:{:02d}.{:02d}", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
}

void LevelClockLabel::OnStart() {
    GameObject* holder = engine().find("LevelController");
    level_.reset(holder ? holder->getComponent<LevelController>() : nullptr);
    label_.reset(gameObject().getComponent<RichTextLabel>());
    if (hundredths)
        if (RichTextLabel* label = label_.get()) label->setText(FormatRunning(0));
}

void LevelClockLabel::OnUpdate() {
    LevelController* level = level_.get();
    RichTextLabel* label = label_.get();
    if (!level || !label || !level->countTime) return;
    label->setText(hundredths ? FormatRunning(level->currentTime)
                              : LevelController::FormatTime(level->displayMinutes, level->displaySeconds));
}
