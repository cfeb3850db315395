/*
 * Copies records from RecordsStore into the hub's labels. RecordsBoard::show sets its widgets anew
 * on each call, so nothing of the level shown before remains, while MedalCount fills its labels
 * once, when it starts. Widget references that are not set are skipped.
 */
#include "game/records/RecordsBoard.h"

#include "game/localization/LanguageManager.h"
#include "game/records/MedalTimes.h"
#include "game/records/RecordsStore.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

void RecordsBoard::show(int level) {
    LevelRecords r = RecordsStore::of(engine()).level(level);
    if (Image* disc = medalDisc.get()) {
        // Medal::None has a colour of its own, so the disc is repainted for a level without a
        // medal too.
        auto c = records::medalColour(r.medal);
        disc->color = Color(c.r, c.g, c.b, 1);
    }
    if (RichTextLabel* name = medalName.get())
        name->setText(LanguageManager::GetText(r.medal == Medal::None ? "ui_medal_none" : records::medalKey(r.medal)));
    // The line break goes in front of each run but the first, so the text has no trailing empty
    // line. With no runs the string stays empty, which clears the table.
    std::string lines;
    for (std::size_t i = 0; i < r.best.size(); ++i)
        lines += fmt::format("{}{}.  {}   {}", i ? "\n" : "", i + 1, records::formatHundredths(r.best[i].hundredths),
                             records::formatDate(r.best[i].date));
    if (RichTextLabel* t = table.get()) t->setText(lines);
    if (GameObject* note = emptyNote.get()) note->setActive(r.best.empty());
}

void RecordsBoard::Describe(TypeBuilder<RecordsBoard>& t) {
    t.field("medalDisc", &RecordsBoard::medalDisc)
        .field("medalName", &RecordsBoard::medalName)
        .field("table", &RecordsBoard::table)
        .field("emptyNote", &RecordsBoard::emptyNote);
}

// The counts are taken at this moment; a medal won later does not change the labels by itself.
void MedalCount::OnStart() {
    RecordsStore& store = RecordsStore::of(engine());
    auto put = [&](const Ref<RichTextLabel>& l, Medal m) {
        if (RichTextLabel* label = l.get()) label->setText(std::to_string(store.medalCount(m)));
    };
    put(gold, Medal::Gold);
    put(silver, Medal::Silver);
    put(bronze, Medal::Bronze);
}

void MedalCount::Describe(TypeBuilder<MedalCount>& t) {
    t.field("gold", &MedalCount::gold).field("silver", &MedalCount::silver).field("bronze", &MedalCount::bronze);
}
