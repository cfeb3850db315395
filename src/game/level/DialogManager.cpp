/*
 * Shows and hides one panel by scaling it between 0 and 1. Opening activates the panel and closing
 * deactivates it, but only once the shrink has ended, through onCloseDialog. CloseNow takes the
 * same last step without waiting.
 */
#include "game/level/DialogManager.h"

#include "platform/core/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

#include <stdexcept>

namespace {

GameObject& panelOf(const Ref<GameObject>& panel) {
    GameObject* g = panel.get();
    if (!g) throw std::runtime_error("DialogManager: PanelDialog is not set");
    return *g;
}

}  // namespace

void DialogManager::OpenDialog(std::string text) {
    if (RichTextLabel* label = Text.get()) label->setText(std::move(text));
    GameObject& panel = panelOf(PanelDialog);
    Tweens& tweens = Tweens::of(engine());
    // Set to zero size before activation, so the panel does not appear at its old size for a
    // moment.
    tweens.scale(panel, Vec3(0), 0);
    panel.setActive(true);
    TweenOptions open;
    open.ease = Ease::InOutExpo;
    tweens.scale(panel, Vec3(1), timeToShow, std::move(open));
}

void DialogManager::CloseDialog() {
    GameObject& panel = panelOf(PanelDialog);
    TweenOptions close;
    close.ease = Ease::InOutExpo;
    close.caller = this;
    // Hiding and emptying wait for the end of the tween, so the text stays visible while the panel
    // shrinks.
    close.onComplete = [this] { onCloseDialog(); };
    Tweens::of(engine()).scale(panel, Vec3(0), timeToShow, std::move(close));
}

void DialogManager::onCloseDialog() {
    if (GameObject* panel = PanelDialog.get()) panel->setActive(false);
    if (RichTextLabel* label = Text.get()) label->setText("");
}

void DialogManager::CloseNow() {
    // Running tweens are cancelled first, so none goes on scaling the panel after it is hidden.
    if (GameObject* panel = PanelDialog.get()) Tweens::of(engine()).cancelAll(*panel);
    onCloseDialog();
}

void DialogManager::Describe(TypeBuilder<DialogManager>& t) {
    t.field("Text", &DialogManager::Text)
        .field("PanelDialog", &DialogManager::PanelDialog)
        .field("timeToShow", &DialogManager::timeToShow)
        .operation("OpenDialog", &DialogManager::OpenDialog)
        .operation("CloseDialog", &DialogManager::CloseDialog)
        .operation("onCloseDialog", &DialogManager::onCloseDialog)
        .operation("CloseNow", &DialogManager::CloseNow);
}
