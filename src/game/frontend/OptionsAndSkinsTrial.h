// The controller of the "OptionsAndSkins" scene: a small stand-in for the main
// menu that opens the skin page and the options panel, so both can be tried on
// their own. It ties them together the way the menu does (pages, back input,
// starting the hub).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

template <class T>
class TypeBuilder;
class AdsManager;
class Animator;
class Save;
class SkinSelection;

class OptionsAndSkinsTrial : public Component {
public:
    Ref<GameObject> MainPanel;
    Ref<GameObject> PanelOption;
    Ref<GameObject> PanelSkin;
    Ref<GameObject> grapichsPanel;
    Ref<GameObject> audioPanel;
    Ref<Animator> MenuCharacterAnimation;
    Ref<SkinSelection> skinPage;
    Ref<::Save> Save;
    Ref<::AdsManager> AdsManager;

    void OnStart() override;
    void OnUpdate() override;

    void StarGame();
    void Backbutton();
    void SelectedAndStartGame();
    void OpenOptions();
    void CloseOptions();
    void showMenuPanel(int menu);

    int page() const { return currentPage; }

    static void Describe(TypeBuilder<OptionsAndSkinsTrial>& t);

private:
    int currentPage = 0;
};
