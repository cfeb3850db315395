/*
 * Ties a panel's enabling and disabling to the selection system and answers which of its controls
 * comes first or next. The lookups build on `controls`, which lists unusable controls too;
 * `usable` then filters them, so a hidden control keeps its place in the order.
 */
#include "platform/ui/PanelFocus.h"

#include "platform/assets/TypeBuilder.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

#include <algorithm>

void PanelFocus::OnEnable() {
    if (EventSystem* events = EventSystem::current()) events->panelOpened(*this);
}

void PanelFocus::OnDisable() {
    if (EventSystem* events = EventSystem::current()) events->panelClosed(gameObject());
}

namespace {

void collectControls(GameObject& o, std::vector<Selectable*>& out) {
    for (auto& c : o.components())
        if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->navigation != NavigationMode::None) {
            // One control an object is enough, since the selection is held by object.
            out.push_back(s);
            break;
        }
    for (Transform* child : o.transform().children()) collectControls(child->gameObject(), out);
}

}  // namespace

bool PanelFocus::usable(const Selectable* s) {
    return s && s->IsInteractable() && s->gameObject().activeInHierarchy() && !s->destroyRequested();
}

std::vector<Selectable*> PanelFocus::controls() const {
    std::vector<Selectable*> out;
    if (order.empty()) {
        // Starts at the children, so a Selectable on the panel itself is not listed.
        for (Transform* child : gameObject().transform().children()) collectControls(child->gameObject(), out);
        return out;
    }
    // Entries whose object is gone or has no Selectable are dropped.
    for (const Ref<GameObject>& entry : order)
        if (GameObject* g = entry.get())
            if (auto* s = g->getComponent<Selectable>()) out.push_back(s);
    return out;
}

Selectable* PanelFocus::next(const Selectable& from, int step) const {
    std::vector<Selectable*> list = controls();
    auto at = std::find(list.begin(), list.end(), &from);
    if (at == list.end()) return nullptr;
    // Skips unusable controls without wrapping round: in A, B (hidden), C, a step of 1 from A
    // gives C, and from C null. `step` must not be 0, or `i` would never move.
    for (long i = (at - list.begin()) + step; i >= 0 && i < static_cast<long>(list.size()); i += step)
        if (usable(list[static_cast<size_t>(i)])) return list[static_cast<size_t>(i)];
    return nullptr;
}

bool PanelFocus::inOrder(const Selectable& s) const {
    for (const Ref<GameObject>& entry : order)
        if (entry.get() == &s.gameObject()) return true;
    return false;
}

Selectable* PanelFocus::firstUsable() const {
    if (GameObject* g = firstSelected.get())
        if (auto* s = g->getComponent<Selectable>(); usable(s)) return s;
    for (Selectable* s : controls())
        if (usable(s)) return s;
    return nullptr;
}

void PanelFocus::Describe(TypeBuilder<PanelFocus>& t) {
    t.field("firstSelected", &PanelFocus::firstSelected).field("order", &PanelFocus::order).field("onCancel", &PanelFocus::onCancel);
}
