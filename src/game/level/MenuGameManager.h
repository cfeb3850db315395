// The level's interface controller: the buttons counter, the best time and portrait
// written by the level controller, the restart and pause inputs, and the three ways
// out of a level (restart, hub, next level).
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <memory>
#include <string>
#include <vector>

class AdsManager;
class Image;
class LevelController;
class RichTextLabel;
class VirtualControllerHit;

class MenuGameManager : public Component {
public:
    Ref<GameObject> PanelGameOver;
    Ref<GameObject> PanelPrincipal;
    Ref<GameObject> PanelComplete;
    Ref<GameObject> PanelPause;
    Ref<GameObject> timerIcon;
    Ref<RichTextLabel> textMesh;
    Ref<RichTextLabel> textTotal;
    Ref<RichTextLabel> finalScore;
    Ref<RichTextLabel> bestTime;
    Ref<::AdsManager> AdsManager;
    int currentLevel = 0;
    int maxLevel = 0;
    std::vector<Ref<GameObject>> hiddenIfMobile;
    Ref<Image> imagePortraid;
    Ref<LevelController> levelController;

    void OnStart() override;
    void OnUpdate() override;

    void SetCurrentCount(int ButtonsTouch, int TotalButtons, bool playanimation);
    void OnCounterAnimationComplete();
    void RestartLevel();
    void BackHUB();
    void NextLevel();
    void MenuPause();

    // The counter's numbers: at least two digits, "03", "12", "105".
    static std::string PadCount(int value);
    // The scene that follows `level`: "Level{N+1}", or "Hub" after the last level.
    static std::string NextSceneName(int level, int maxLevel);

    static void Describe(TypeBuilder<MenuGameManager>& t);

private:
    // False (with the scene manager's error) when `scene` is not in the build: the
    // player then stays in the level as it is, helpers, pause and all.
    bool canLoad(const std::string& scene);
    void destroyHelpers();

    // A keyboard device of its own, kept but not attached to the input service.
    std::shared_ptr<VirtualControllerHit> virtualDevice;
};
