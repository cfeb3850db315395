// One level from its first frame to its completion: wires the level's interface,
// makes the character in the chosen skin, runs the clock, counts the pressed
// buttons, stores the result and owns the level's pause.
#pragma once

#include "game/data/LevelData.h"
#include "game/data/SkinsCollecion.h"
#include "platform/assets/AssetRef.h"
#include "platform/assets/Event.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

#include <string>
#include <vector>

class AdsManager;
class LevelGhosts;
class RunRecords;
class MenuGameManager;
class RichTextLabel;
class Save;

class LevelController : public Component {
public:
    AssetRef<Brambel::ScriptableObjects::SkinsCollecion> skinsCollecion;
    Ref<GameObject> initialPosition;
    Ref<GameObject> ButtonsCollection;
    std::vector<Ref<GameObject>> Buttons;
    Ref<GameObject> PanelGameOver;
    Ref<GameObject> PanelPrincipal;
    Ref<GameObject> PanelComplete;
    Ref<GameObject> PanelPausa;
    int TotalButtons = 0;
    int ButtonsTouch = 0;
    Ref<GameObject> MainTheme;
    Ref<RichTextLabel> textMesh;
    Ref<RichTextLabel> finalScore;
    Ref<GameObject> MainCamera;
    Ref<GameObject> CompleteLevel;
    Ref<GameObject> PlayerFinalPosition;
    Ref<GameObject> Player;
    Ref<GameObject> MobilControllers;
    bool isFinish = false;
    Ref<::Save> Save;
    int CurrentLevelid = 0;
    Ref<::AdsManager> AdsManager;
    static constexpr int maxCurrentLevel = 22;
    int SkyHour = 9;
    std::string Google_Achivement;
    Event onComplete;
    Ref<::MenuGameManager> MenuGameManager;
    bool pause = false;
    bool countTime = false;
    float currentTime = 0;
    float startTime = 0;
    float displaySeconds = 0;
    float displayMinutes = 0;
    LevelData levelData;
    // This run was made with an assist (a slower game speed or the extra mid-air jump,
    // accessibility::Options::assisted): set as the level starts and again as it finishes,
    // before SetFinal stores anything. An assisted run completes the level but never
    // becomes its best time nor its ghost; whatever else keeps records (medals, tables)
    // reads this flag on the finished run and leaves it out too.
    bool runAssisted = false;
    // Seconds the completion panel shows, with the character's wave, before the
    // interstitial may cover it.
    static constexpr float kInterstitialDelay = 1.5f;

    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    // A button was pressed (ButtonsTouch already raised): finishes on the last one.
    void SetCurrentCount();
    void SetFinal();
    void Pause();
    void UnlockAchivement(std::string uid);
    static int GetArraySize(GameObject* CollectioName);
    static std::vector<Ref<GameObject>> FillArray(GameObject* CollectioName);

    // The best time as the menus show it: "01:05", "100:00".
    static std::string FormatTime(float minutes, float seconds);

    static void Describe(TypeBuilder<LevelController>& t);

private:
    // What the pause put away, given back on resume.
    void enterPause();
    void leavePause();
    bool principalShownAtPause_ = false;
    bool touchEnabledAtPause_ = false;
    Ref<LevelGhosts> ghosts_;  // records this run and replays the best one
    Ref<RunRecords> records_;  // the splits, the medal and the table of five
    // Seconds since the run started, read now (the clock's fields lag a frame).
    float runSeconds() const;
    Routine ShowInterstitialWhenPanelHasPlayed();
};
