#include "game/level/LevelRecordLines.h"

#include "game/level/LevelController.h"
#include "game/localization/LanguageManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"

void LevelRecordLines::OnEnable() {
    GameObject* holder = engine().find("LevelController");
    auto* level = holder ? holder->getComponent<LevelController>() : nullptr;
    if (!level) {
        if (GameObject* line = newRecord.get()) line->setActive(false);
        return;
    }
    const LevelData& stored = level->levelData;
    bool hadTime = stored.displayMinutes != 0 || stored.displaySeconds != 0;
    bool beaten = hadTime && (level->displayMinutes < stored.displayMinutes ||
                              (level->displayMinutes == stored.displayMinutes && level->displaySeconds < stored.displaySeconds));
    float minutes = hadTime && !beaten ? stored.displayMinutes : level->displayMinutes;
    float seconds = hadTime && !beaten ? stored.displaySeconds : level->displaySeconds;
    if (RichTextLabel* label = bestTime.get()) {
        std::string text = LanguageManager::GetText("ui_best_time_result");
        std::string time = LevelController::FormatTime(minutes, seconds);
        if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, time);
        else text += " " + time;
        label->setText(text);
    }
    if (GameObject* line = newRecord.get()) line->setActive(beaten);
}

void LevelRecordLines::Describe(TypeBuilder<LevelRecordLines>& t) {
    t.field("bestTime", &LevelRecordLines::bestTime).field("newRecord", &LevelRecordLines::newRecord);
}
