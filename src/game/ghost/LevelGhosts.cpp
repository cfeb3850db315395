/*
 * Gives a level one holder object that records the current run and replays up to two others: the
 * stored best run and a race run. start adds the recorder and, for each run it finds, a replay
 * that shares the run's data with this component. A body is built the first time its ghost is
 * shown, and later calls only switch it on or off. runFinished closes the recording and stores a
 * new best run, which a later start can load.
 */
#include "game/ghost/LevelGhosts.h"

#include "game/ghost/GhostBody.h"
#include "game/ghost/GhostPreference.h"
#include "game/ghost/GhostRecorder.h"
#include "game/ghost/GhostReplay.h"
#include "game/ghost/RaceGhost.h"
#include "game/ghost/RaceTimeLabel.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/storage/DataFolder.h"

namespace {

// Empty when the engine has no DataFolder service; start then looks for no stored run.
std::string dataFolderOf(Engine& e) {
    auto* folder = e.services().find<DataFolder>();
    return folder ? folder->path() : std::string();
}

}  // namespace

LevelGhosts& LevelGhosts::start(const Run& run) {
    Scene& scene = run.character->scene();
    GameObject& holder = scene.createObject("Ghosts");
    auto& ghosts = holder.addComponent<LevelGhosts>();
    // Must be set before showBody and showRace below, because skinFor reads the skins from it.
    ghosts.run_ = run;
    auto& recorder = holder.addComponent<GhostRecorder>();
    recorder.character.reset(run.character);
    ghosts.recorder_.reset(&recorder);

    const std::string folder = dataFolderOf(scene.engine());
    if (!folder.empty())
        if (auto best = ghost::loadGhost(folder, run.level, run.bestSeconds)) {
            ghosts.best_ = std::make_shared<const GhostRun>(std::move(*best));
            auto& replay = holder.addComponent<GhostReplay>();
            replay.run = ghosts.best_;
            ghosts.replay_.reset(&replay);
            ghosts.showBody(ghost::shown(scene.engine()));
        }
    if (auto race = ghost::findRaceGhost(scene.engine(), run.level)) {
        ghosts.race_ = std::make_shared<const GhostRun>(std::move(*race));
        auto& replay = holder.addComponent<GhostReplay>();
        replay.run = ghosts.race_;
        ghosts.raceReplay_.reset(&replay);
        ghosts.showRace(ghost::shown(scene.engine()));
        // The time to beat is put on the label even when the ghosts themselves are hidden.
        if (auto* label = scene.engine().findObjectOfType<RaceTimeLabel>()) label->show(ghost::runSeconds(*ghosts.race_));
    }
    return ghosts;
}

LevelGhosts* LevelGhosts::find(Engine& engine) { return engine.findObjectOfType<LevelGhosts>(); }

// The skin the run was played with; if its id is not in the collection, the currently chosen skin
// stands in. The result is empty when there are no skins at all, and the callers then build no
// body.
TemplateRef LevelGhosts::skinFor(int skinId) const {
    TemplateRef skin;
    if (run_.skins) {
        for (const auto& s : run_.skins->Skins)
            if (s.id == skinId) skin = s.SkinTemplate;
        if (!skin && !run_.skins->Skins.empty()) skin = run_.skins->current().SkinTemplate;
    }
    return skin;
}

void LevelGhosts::showRace(bool on) {
    if (!race_) return;
    if (on && !raceBody_) {
        TemplateRef skin = skinFor(race_->skinId);
        if (!skin) return;
        raceBody_.reset(ghost::makeGhostBody(scene(), skin, ghost::kRaceTint, ghost::kRaceTintShare, "Race Ghost"));
        // The replay counts steps even without a body. A ghost first switched on after 500 steps
        // is therefore posed at sample 500 here, or at the last sample of a shorter run, instead
        // of standing at the origin until the next step.
        if (GhostReplay* r = raceReplay_.get()) {
            r->body = raceBody_;
            r->poseBody();
        }
    }
    // If building failed there is no body to switch, and the next showing tries to build it again.
    if (GameObject* b = raceBody_.get()) b->setActive(on);
}

void LevelGhosts::showBody(bool on) {
    if (!best_) return;
    if (on && !body_) {
        TemplateRef skin = skinFor(best_->skinId);
        if (!skin) return;
        body_.reset(ghost::makeGhostBody(scene(), skin));
        if (GhostReplay* r = replay_.get()) {
            r->body = body_;
            r->poseBody();
        }
    }
    if (GameObject* b = body_.get()) b->setActive(on);
}

void LevelGhosts::setShown(bool on) {
    ghost::setShown(engine(), on);
    showBody(on);
    showRace(on);
}

void LevelGhosts::runFinished(bool newBest, std::uint32_t seconds) {
    GhostRecorder* recorder = recorder_.get();
    // stop() below clears the recording flag, so only the first finish of a run gets past this
    // line.
    if (!recorder || !recorder->recording()) return;
    recorder->stop();
    // The completion scenery belongs to the character alone.
    if (GameObject* b = body_.get()) b->setActive(false);
    if (GameObject* b = raceBody_.get()) b->setActive(false);
    if (!newBest) return;
    // A run past the step limit would replay only in part, and one without steps would be refused
    // by readGhost.
    if (recorder->overflowed() || recorder->samples().empty()) {
        logWarning("The run of level " + std::to_string(run_.level) + " is too long to keep as a ghost");
        return;
    }
    GhostRun run;
    run.level = run_.level;
    // loadGhost compares this with the level's best time exactly, so it must be the same whole
    // seconds the save keeps.
    run.bestSeconds = seconds;
    run.skinId = run_.skins && !run_.skins->Skins.empty() ? run_.skins->current().id : 0;
    run.stepSeconds = engine().time().fixedDeltaTime();
    run.samples = recorder->samples();
    // A failed write costs only the ghost: it is logged here and does not reach the caller that is
    // finishing the level.
    try {
        ghost::storeGhost(dataFolderOf(engine()), run);
    } catch (const std::exception& e) {
        logError("The ghost of level " + std::to_string(run_.level) + " was not kept: " + e.what());
    }
}
