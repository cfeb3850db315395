// The main menu's controlling component: the title screen with the version and a
// pulsing prompt, the main panel (start, options, credits, achievements, privacy page,
// quit), the first run's save record, the skins' unlock flags restored from the save,
// and the back input that leaves the skin page and the options page.
#pragma once

#include <memory>
#include <string>

#include "game/data/SkinsCollecion.h"
#include "platform/assets/AssetRef.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

template <class T>
class TypeBuilder;
class AdsManager;
class Animator;
class Save;
class SkinSelection;
class Text;
class VirtualControllerHit;

class MainMenuController : public Component {
public:
    // The menu camera's far clipping distance, and the one while the credits show.
    static constexpr float kCameraFar = 34.02f;
    static constexpr float kCreditsCameraFar = 2;
    // Where the main panel slides to when the options open.
    static constexpr float kOptionsSlideX = 744;
    static constexpr float kOptionsSlideSeconds = 0.1f;
    // How long the privacy page's address shows when no browser opened it.
    static constexpr float kPrivacyToastSeconds = 8;

    Ref<Text> VersionTxt;
    Ref<Text> TouchText;
    Ref<GameObject> TitlePanel;
    Ref<GameObject> MainPanel;
    Ref<GameObject> PanelOption;
    Ref<GameObject> PanelSkin;
    Ref<GameObject> MainCamera;
    Ref<GameObject> PanelCredits;
    Ref<::Save> Save;
    Ref<::AdsManager> AdsManager;
    Ref<Animator> MenuCharacterAnimation;
    Ref<GameObject> grapichsPanel;
    Ref<GameObject> audioPanel;
    bool isInit = false;
    AssetRef<Brambel::ScriptableObjects::SkinsCollecion> skinsCollecion;
    Ref<GameObject> CurrentCamera;
    Ref<GameObject> SkinCameraPosition;
    // The skin page's functions: preview, browse, unlock, the chosen skin.
    Ref<SkinSelection> skinPage;
    // The web page of the maker's privacy policy (set when the build is configured).
    static const std::string& privacyPolicyUrl();

    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    void PressStart();
    void StarGame();
    void Backbutton();
    void SelectedAndStartGame();
    void OpenOptions();
    void showMenuPanel(int menu);
    void OpenCredits();
    void CloseCredits();
    void ShowAchievements();
    void OpenPrivacyPolice();
    void QuitAplication();
    void Vibrate();
    void DestroyTitle();
    void CheckIfRewardIsLoad() {}
    // The number of skins still locked.
    int CheckSkinLocks() const;

    int currentPageForTest() const { return currentPage; }
    bool pulsing() const { return isTextAnim; }

    static void Describe(TypeBuilder<MainMenuController>& t);

private:
    Routine FadeImage(bool fadeAway, Ref<Text> label);

    bool isTextAnim = true;
    RoutineHandle TextAnimation;
    std::shared_ptr<VirtualControllerHit> virtualDevice;
    int skinPosition = 0;
    Vec3 currentPostionCamera{0};
    // 0 main panel (credits too), 1 skin page, 2 options.
    int currentPage = 0;
};
