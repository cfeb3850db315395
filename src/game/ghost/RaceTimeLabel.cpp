/*
 * Fills the race time into the localized line and reveals its box, which otherwise starts hidden.
 */
#include "game/ghost/RaceTimeLabel.h"

#include "game/localization/LanguageManager.h"
#include "game/records/RecordsFile.h"
#include "game/records/RunRecords.h"
#include "platform/ui/Text.h"

void RaceTimeLabel::OnStart() {
    // show() may come before OnStart; the flag keeps this from hiding a line already on display.
    if (!shown_)
        if (GameObject* b = box.get()) b->setActive(false);
}

void RaceTimeLabel::show(float seconds) {
    shown_ = true;
    if (RichTextLabel* l = label.get()) {
        std::string text = LanguageManager::GetText("ui_race_time");
        std::string time = records::formatHundredths(RunRecords::toHundredths(seconds));
        // The 3 is the length of "{0}"; a translation without the placeholder gets the time
        // appended.
        if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, time);
        else text += " " + time;
        l->setText(text);
    }
    if (GameObject* b = box.get()) b->setActive(true);
}

void RaceTimeLabel::Describe(TypeBuilder<RaceTimeLabel>& t) { t.field("box", &RaceTimeLabel::box).field("label", &RaceTimeLabel::label); }
