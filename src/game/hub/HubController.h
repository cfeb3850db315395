// The hub world's controller: makes the character in the chosen skin, opens the
// portals the save allows, places the character at the last level's portal,
// decides whether the first-run intro plays, owns the hub's pause and starts
// levels.
#pragma once

#include "game/data/GameData.h"
#include "game/data/SkinsCollecion.h"
#include "platform/assets/AssetRef.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <string>
#include <vector>

class InputDevice;
class RichTextLabel;
class Save;
class Text;

class HubController : public Component {
public:
    static constexpr int kLevelCount = 22;

    int LevelEnter = 0;
    Ref<GameObject> PanelGame;
    Ref<GameObject> PanelPausa;
    Ref<Text> levelText;
    Ref<GameObject> CanvasControl;
    Ref<::Save> Save;
    int MaxLevel = 0;
    Ref<GameObject> LevelSelector;
    std::vector<Ref<GameObject>> Levels;
    Ref<GameObject> Player;
    Ref<GameObject> Camera;
    Ref<GameObject> Intro;
    Ref<GameObject> GameComplete;
    Ref<GameObject> txtBestTime;
    Ref<GameObject> txtDateBestTime;
    AssetRef<Brambel::ScriptableObjects::SkinsCollecion> skinsCollecion;
    Ref<GameObject> initialPosition;
    bool pause = false;
    std::vector<Ref<GameObject>> hiddenIfMobile;
    // The level-information panel's note for a level whose scene is not in the
    // game yet, and its play button (not pressable then). Either may be empty.
    Ref<GameObject> levelMissing;
    Ref<GameObject> playButton;

    void OnStart() override;
    void OnUpdate() override;

    void StarLevel();
    // Marks the panel when the chosen level's scene is not there yet.
    void ShowLevelInfo();
    void CloseLevelInfo();
    void Pause();
    void BackToMenu();
    Routine Load();
    Routine DelayAction(InputDevice* inputDevice, float delayTime);

    // How many portals a record opens: one per level finished, and the next level's
    // as soon as the highest level finished has a stored time (at most 22).
    static int OpenPortalCount(const GameData& record);
    // "Level{N}".
    static std::string LevelScene(int level);
    // The scene is part of the game (in the build list or present as a file).
    bool SceneExists(const std::string& scene);

    static void Describe(TypeBuilder<HubController>& t);

private:
    void placeAt(GameObject& spot);
    // The open portal with the highest number; null when none is open.
    GameObject* lastOpenPortal() const;
    int openPortals_ = 0;
    void fadeToBlack(float fadedDelay);
    void destroyHelpers();
};
