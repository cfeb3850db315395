/*
 * Looks up the level's controller and its own label once at start, then copies the controller's
 * minutes and seconds into the label while the clock runs, so the final time stays once counting
 * stops.
 */
#include "game/level/LevelClockLabel.h"

#include "game/level/LevelController.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"

void LevelClockLabel::OnStart() {
    GameObject* holder = engine().find("LevelController");
    level_.reset(holder ? holder->getComponent<LevelController>() : nullptr);
    label_.reset(gameObject().getComponent<RichTextLabel>());
}

void LevelClockLabel::OnUpdate() {
    LevelController* level = level_.get();
    RichTextLabel* label = label_.get();
    if (level && label && level->countTime) label->setText(LevelController::FormatTime(level->displayMinutes, level->displaySeconds));
}
