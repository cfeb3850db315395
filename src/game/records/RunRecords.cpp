/*
 * Turns the raw times of one run into splits, a medal and a place in the level's table. start
 * takes a snapshot of the level's records, button presses are measured against that snapshot, and
 * the finish merges the run into a copy and stores it. Once an outcome exists, further presses and
 * finishes change nothing.
 */
#include "game/records/RunRecords.h"

#include "game/records/RecordsStore.h"
#include "game/records/SplitLabel.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

#include <algorithm>
#include <cmath>

RunRecords& RunRecords::start(Scene& scene, int level) {
    auto& r = scene.createObject("Records").addComponent<RunRecords>();
    r.level_ = level;
    r.stored_ = RecordsStore::of(scene.engine()).level(level);
    r.times_ = records::medalTimes(scene.engine(), level);
    return r;
}

std::uint32_t RunRecords::toHundredths(float seconds) {
    // Rounds to the nearest hundredth and never gives 0: 35.204 s becomes 3520, and 0 s becomes 1.
    return static_cast<std::uint32_t>(std::max(1L, std::lround(static_cast<double>(seconds) * 100.0)));
}

Medal RunRecords::nextMedal(Medal m) {
    return m == Medal::None ? Medal::Bronze : m == Medal::Bronze ? Medal::Silver : m == Medal::Silver ? Medal::Gold : Medal::None;
}

std::optional<int> RunRecords::buttonPressed(std::size_t index, float seconds) {
    // Presses must come in order from 0: after two splits only index 2 is accepted, so a repeat or
    // a skipped button is ignored.
    if (outcome_ || index != splits_.size()) return std::nullopt;  // each button counts once
    std::uint32_t now = toHundredths(seconds);
    // Keeps the splits from ever falling, as the file format expects.
    if (!splits_.empty()) now = std::max(now, splits_.back());
    splits_.push_back(now);
    if (index >= stored_.splits.size()) return std::nullopt;
    int delta = static_cast<int>(now) - static_cast<int>(stored_.splits[index]);
    if (SplitLabel* label = engine().findObjectOfType<SplitLabel>()) label->show(delta);
    return delta;
}

const RunRecords::Outcome& RunRecords::runFinished(float seconds) {
    if (outcome_) return *outcome_;
    Outcome out;
    out.hundredths = toHundredths(seconds);
    if (!splits_.empty()) out.hundredths = std::max(out.hundredths, splits_.back());
    out.times = times_;
    out.medal = times_ ? times_->medalFor(out.hundredths) : Medal::None;
    LevelRecords next = stored_;
    // std::max works here because the Medal values rise from None to Gold.
    next.medal = std::max(next.medal, out.medal);
    out.bestMedal = next.medal;
    out.place = records::enterRun(next, {out.hundredths, records::today()});
    // Only a new fastest run replaces the splits; an empty place compares unequal to 0 and leaves
    // them alone.
    if (out.place == std::size_t{0}) next.splits = splits_;
    RecordsStore::of(engine()).put(level_, next);
    outcome_ = out;
    return *outcome_;
}
