/*
 * Switches the options panel and its tabs by setting objects active or inactive. OpenOptions takes
 * the panel's own active flag as the state, so a second call undoes the first on PanelOption; the
 * caller keeps the returned page number and passes it in again.
 */
#include "game/frontend/OptionsPanelToggle.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr float kMainPanelAwayX = 744;
constexpr float kMainPanelAwaySeconds = 0.1f;

}  // namespace

int OpenOptions(GameObject* PanelOption, GameObject* MainPanel, Animator* MenuCharacterAnimation, int currentPage) {
    if (!PanelOption) return currentPage;
    const bool closing = PanelOption->activeSelf();
    if (closing) {
        currentPage = 0;
        if (MenuCharacterAnimation) MenuCharacterAnimation->SetTrigger("Wave");
    } else {
        currentPage = 2;
        if (MainPanel) {
            // The slide ends after this function has returned, so the callback holds a Ref and
            // skips a panel that is gone by then.
            Ref<GameObject> panel(MainPanel);
            TweenOptions opt;
            opt.onComplete = [panel] {
                if (GameObject* p = panel.get()) p->setActive(false);
            };
            Tweens::current().moveLocalX(*MainPanel, kMainPanelAwayX, kMainPanelAwaySeconds, opt);
        }
    }
    PanelOption->setActive(!closing);
    return currentPage;
}

void showMenuPanel(int menu, GameObject* grapichsPanel, GameObject* audioPanel) {
    if (menu != 0 && menu != 1) return;
    if (grapichsPanel) grapichsPanel->setActive(menu == 0);
    if (audioPanel) audioPanel->setActive(menu == 1);
}
