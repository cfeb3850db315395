#include "game/level/LevelClockLabel.h"

#include "game/level/LevelController.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"

void LevelClockLabel::OnUpdate() {
    GameObject* holder = engine().find("LevelController");
    auto* level = holder ? holder->getComponent<LevelController>() : nullptr;
    auto* label = gameObject().getComponent<RichTextLabel>();
    if (level && label && level->countTime) label->setText(LevelController::FormatTime(level->displayMinutes, level->displaySeconds));
}
