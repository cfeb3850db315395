/*
 * Fills the completion panel's labels each time the panel is enabled. OnEnable first has showMedal
 * write the medal, the next medal and the table place from the run's outcome in RunRecords, then
 * compares the clock's last minutes and seconds with the stored time held by LevelController. Each
 * label reference is checked on its own, so a panel may leave some of them unset.
 */
#include "game/level/LevelRecordLines.h"

#include "game/level/LevelController.h"
#include "game/localization/LanguageManager.h"
#include "game/records/RunRecords.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// A text without {0} still shows the value, added after a space; only the first {0} is replaced.
std::string fill(std::string text, const std::string& value) {
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    else text += " " + value;
    return text;
}

}  // namespace

void LevelRecordLines::showMedal() {
    auto* run = engine().findObjectOfType<RunRecords>();
    // Null when there is no RunRecords or it has no outcome; the lines below then fall back to no
    // medal, an empty next-medal text and a hidden place.
    const auto* out = run && run->outcome() ? &*run->outcome() : nullptr;
    Medal won = out ? out->medal : Medal::None;
    if (Image* disc = medalDisc.get()) {
        auto c = records::medalColour(won);
        disc->color = Color(c.r, c.g, c.b, 1);
    }
    if (RichTextLabel* line = medalLine.get())
        line->setText(LanguageManager::GetText(won == Medal::None ? "ui_medal_not_won" : records::medalKey(won)));
    if (RichTextLabel* line = nextMedal.get()) {
        // Counts on from bestMedal, not from the medal this run won, so a weaker run does not
        // offer a medal already held.
        Medal next = RunRecords::nextMedal(out ? out->bestMedal : Medal::None);
        std::string text;
        // Without medal times the text stays empty, which clears whatever the label held before.
        if (out && out->times) {
            if (next == Medal::None) text = LanguageManager::GetText("ui_medal_all_won");
            else {
                const char* key = next == Medal::Gold     ? "ui_medal_next_gold"
                                  : next == Medal::Silver ? "ui_medal_next_silver"
                                                          : "ui_medal_next_bronze";
                // Any fraction is dropped and the rest split for FormatTime: 65 gives 1 minute and
                // 5 seconds, shown as 01:05.
                auto seconds = static_cast<int>(out->times->timeOf(next));
                text = fill(LanguageManager::GetText(key),
                            LevelController::FormatTime(static_cast<float>(seconds / 60), static_cast<float>(seconds % 60)));
            }
        }
        line->setText(text);
    }
    if (RichTextLabel* line = tablePlace.get()) {
        bool entered = out && out->place;
        line->gameObject().setActive(entered);
        // The place counts from zero, so 0 is shown as 1.
        if (entered) line->setText(fill(LanguageManager::GetText("ui_table_place"), std::to_string(*out->place + 1)));
    }
}

void LevelRecordLines::OnEnable() {
    showMedal();
    GameObject* holder = engine().find("LevelController");
    auto* level = holder ? holder->getComponent<LevelController>() : nullptr;
    if (!level) {
        if (GameObject* line = newRecord.get()) line->setActive(false);
        return;
    }
    const LevelData& stored = level->levelData;
    // A stored time of 0:00 stands for no time at all.
    bool hadTime = stored.displayMinutes != 0 || stored.displaySeconds != 0;
    // An assisted run is never a record: the best time stays the stored one (none shown
    // when there is none).
    const bool assisted = level->runAssisted;
    // Minutes decide first and seconds only on a tie: against a stored 1:05, a run of 0:58 wins,
    // while an equal 1:05 does not.
    bool beaten = !assisted && hadTime &&
                  (level->displayMinutes < stored.displayMinutes ||
                   (level->displayMinutes == stored.displayMinutes && level->displaySeconds < stored.displaySeconds));
    // With 0:42 stored, a run of 0:50 shows 0:42 and a run of 0:40 shows 0:40; with nothing stored
    // the run's own time is shown.
    float minutes = hadTime && !beaten ? stored.displayMinutes : level->displayMinutes;
    float seconds = hadTime && !beaten ? stored.displaySeconds : level->displaySeconds;
    if (RichTextLabel* label = bestTime.get()) label->gameObject().setActive(hadTime || !assisted);
    if (RichTextLabel* label = bestTime.get()) {
        std::string text = LanguageManager::GetText("ui_best_time_result");
        std::string time = LevelController::FormatTime(minutes, seconds);
        if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, time);
        else text += " " + time;
        label->setText(text);
    }
    // A first completion shows its time as the best but not this line, since there was no earlier
    // time to beat.
    if (GameObject* line = newRecord.get()) line->setActive(beaten);
}

void LevelRecordLines::Describe(TypeBuilder<LevelRecordLines>& t) {
    t.field("bestTime", &LevelRecordLines::bestTime)
        .field("newRecord", &LevelRecordLines::newRecord)
        .field("medalDisc", &LevelRecordLines::medalDisc)
        .field("medalLine", &LevelRecordLines::medalLine)
        .field("nextMedal", &LevelRecordLines::nextMedal)
        .field("tablePlace", &LevelRecordLines::tablePlace);
}
