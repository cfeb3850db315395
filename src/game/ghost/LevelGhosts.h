// The ghosts of one level: records the run from the level's start, replays the
// level's best run beside the character while ghosts are shown, and keeps a run that
// set a new best time as the level's ghost. The level controller makes it when the
// run starts and tells it when the run is over.
#pragma once

#include "game/data/SkinsCollecion.h"
#include "game/ghost/GhostFile.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <cstdint>
#include <memory>

class GhostRecorder;
class GhostReplay;

class LevelGhosts : public Component {
public:
    struct Run {
        int level = 0;
        // The level's best time before this run, whole seconds; 0 when it has none.
        std::uint32_t bestSeconds = 0;
        GameObject* character = nullptr;
        Brambel::ScriptableObjects::SkinsCollecion* skins = nullptr;
    };
    // A new "Ghosts" object in the character's scene, recording from now.
    static LevelGhosts& start(const Run& run);
    // The level's ghosts in the running scene, if any.
    static LevelGhosts* find(Engine& engine);

    // The run is over: the ghost leaves with the character's finish. When the run set
    // a new best time of `seconds`, it becomes the
    // level's ghost. A ghost that cannot be written is logged: the result in save.dat
    // stands.
    void runFinished(bool newBest, std::uint32_t seconds);

    // Shows or hides the ghost and keeps the choice as the preference.
    void setShown(bool on);
    bool ghostLoaded() const { return static_cast<bool>(best_); }
    GameObject* ghostBody() const { return body_.get(); }
    GhostRecorder& recorder() const { return *recorder_; }
    GhostReplay* replay() const { return replay_.get(); }
    // The shared ghost raced beside the own one (--race, ghosts/race/), if any.
    bool raceLoaded() const { return static_cast<bool>(race_); }
    GameObject* raceBody() const { return raceBody_.get(); }
    GhostReplay* raceReplay() const { return raceReplay_.get(); }

private:
    void showBody(bool on);
    void showRace(bool on);
    TemplateRef skinFor(int skinId) const;

    Run run_;
    Ref<GhostRecorder> recorder_;
    Ref<GhostReplay> replay_;
    Ref<GameObject> body_;
    std::shared_ptr<const GhostRun> best_;
    Ref<GhostReplay> raceReplay_;
    Ref<GameObject> raceBody_;
    std::shared_ptr<const GhostRun> race_;
};
