#include "platform/ui/EventSystem.h"

#include "platform/core/Engine.h"
#include "platform/input/Keyboard.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/PanelFocus.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <cmath>
#include <limits>

EventSystem* EventSystem::current() {
    Engine* e = Engine::tryCurrent();
    return e ? e->services().find<EventSystem>() : nullptr;
}

Selectable* EventSystem::currentSelected() const {
    GameObject* g = selected_.get();
    return g ? g->getComponent<Selectable>() : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // Selecting the same object again does nothing, so an open drop-down is not closed by it. On a
    // real change the old widget hears onDeselect while it is still the selected one.
    if (object == selected_.get()) return;
    if (Selectable* old = currentSelected()) old->onDeselect();
    selected_.reset(object);
}

void EventSystem::focusFirstControl(GameObject& panel, GameObject* first) {
    // Only records the wish; the next process call resolves it. A second call before then replaces
    // the first.
    focusPanel_.reset(&panel);
    focusFirst_.reset(first);
}

namespace {

bool isInside(GameObject& object, GameObject& root) {
    for (GameObject* g = &object; g; g = g->transform().parentObject())
        if (g == &root) return true;
    return false;
}

bool usableObject(GameObject* g) { return g && PanelFocus::usable(g->getComponent<Selectable>()); }

}  // namespace

void EventSystem::prunePanels() {
    std::erase_if(open_, [](const OpenPanel& p) {
        GameObject* g = p.panel.get();
        PanelFocus* f = p.focus.get();
        return !g || !f || !f->enabled() || !g->activeInHierarchy() || g->destroyRequested();
    });
}

void EventSystem::panelOpened(PanelFocus& focus) {
    GameObject& panel = focus.gameObject();
    std::erase_if(open_, [&](const OpenPanel& p) { return p.panel.get() == &panel; });
    OpenPanel entry;
    entry.focus.reset(&focus);
    entry.panel.reset(&panel);
    // What the player was on: the selection, or the control whose own panel closed
    // just before this one opened (the main panel's Start hides it and opens the
    // skin page).
    GameObject* before = selected_.get();
    if (!before) {
        before = clearedThisStep_.get();
        // Unless the closed panel was going back into this one (Back on the skin page
        // shows the main panel again): then the main panel returns to nothing of it.
        if (GameObject* back = clearedReturn_.get(); back && isInside(*back, panel)) before = nullptr;
    }
    if (before && !isInside(*before, panel)) entry.returnTo.reset(before);
    open_.push_back(std::move(entry));
    focusFirstControl(panel, focus.firstSelected.get());
}

void EventSystem::panelClosed(GameObject& panel) {
    Ref<GameObject> returnTo;
    for (auto it = open_.begin(); it != open_.end(); ++it)
        if (it->panel.get() == &panel) {
            returnTo = it->returnTo;
            open_.erase(it);
            break;
        }
    if (focusPanel_.get() == &panel) {
        focusPanel_.reset();
        focusFirst_.reset();
    }
    GameObject* g = selected_.get();
    bool inside = g && isInside(*g, panel);
    if (inside) {
        clearedThisStep_.reset(g);
        clearedReturn_ = returnTo;
        SetSelectedGameObject(nullptr);
    }
    if (!inside && g) return;
    // Back to what was selected before the panel opened; when that is hidden now (its
    // panel shows again later in this step), as soon as it can be used.
    if (usableObject(returnTo.get())) SetSelectedGameObject(returnTo.get());
    else if (returnTo.get()) pendingReturn_ = returnTo;
}

Selectable* EventSystem::firstControlIn(GameObject& root) {
    if (!root.activeInHierarchy()) return nullptr;
    for (auto& c : root.components())
        if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->IsInteractable() && s->navigation != NavigationMode::None) return s;
    for (Transform* child : root.transform().children())
        if (Selectable* s = firstControlIn(child->gameObject())) return s;
    return nullptr;
}

PanelFocus* EventSystem::panelOf(GameObject& object) const {
    PanelFocus* best = nullptr;
    size_t depth = 0;
    for (const OpenPanel& p : open_) {
        GameObject* g = p.panel.get();
        if (!g || !p.focus.get() || !g->activeInHierarchy() || !isInside(object, *g)) continue;
        size_t d = 0;
        for (GameObject* a = g; a; a = a->transform().parentObject()) ++d;
        if (!best || d > depth) {
            best = p.focus.get();
            depth = d;
        }
    }
    return best;
}

PanelFocus* EventSystem::topPanel() const {
    for (auto it = open_.rbegin(); it != open_.rend(); ++it)
        if (GameObject* g = it->panel.get(); g && it->focus.get() && g->activeInHierarchy()) return it->focus.get();
    return nullptr;
}

void EventSystem::resolveFocus() {
    prunePanels();
    GameObject* panel = focusPanel_.get();
    GameObject* first = focusFirst_.get();
    GameObject* back = pendingReturn_.get();
    focusPanel_.reset();
    focusFirst_.reset();
    pendingReturn_.reset();
    if (panel && panel->activeInHierarchy()) {
        Selectable* target = nullptr;
        // A panel that shows again gives the selection back to the control the player
        // left it by.
        if (usableObject(back) && isInside(*back, *panel)) target = back->getComponent<Selectable>();
        if (!target && first) target = first->getComponent<Selectable>();
        if (!PanelFocus::usable(target)) target = nullptr;
        if (!target)
            if (auto* focus = panel->getComponent<PanelFocus>()) target = focus->firstUsable();
        if (!target) target = firstControlIn(*panel);
        if (target) SetSelectedGameObject(&target->gameObject());
    } else if (usableObject(back) && !usableObject(selected_.get())) {
        SetSelectedGameObject(back);
    }
    repairSelection();
}

void EventSystem::repairSelection() {
    GameObject* g = selected_.get();
    if (g && usableObject(g)) return;
    if (g) {
        PanelFocus* focus = panelOf(*g);
        if (!focus) return;  // outside the panels (a level's own controls): left alone
        Selectable* s = g->getComponent<Selectable>();
        Selectable* to = s ? focus->next(*s, 1) : nullptr;
        if (!to && s) to = focus->next(*s, -1);
        if (!to) to = focus->firstUsable();
        select(to);
        return;
    }
    // Nothing selected while a panel is open (what it returned to is gone): its first
    // control, so keys and the pad always have something to work on.
    if (PanelFocus* top = topPanel())
        if (Selectable* to = top->firstUsable()) select(to);
}

namespace {

Vec2 directionVector(MoveDirection d) {
    switch (d) {
        case MoveDirection::Left: return {-1, 0};
        case MoveDirection::Right: return {1, 0};
        case MoveDirection::Up: return {0, -1};  // screen y runs down
        case MoveDirection::Down: return {0, 1};
    }
    return {0, 0};
}

UiRect rectOf(const Selectable& s) {
    auto* rt = s.gameObject().getComponent<RectTransform>();
    return rt ? rt->screenRect() : UiRect{};
}

}  // namespace

Selectable* EventSystem::findNeighbour(Selectable& from, MoveDirection d, const std::vector<Selectable*>& candidates) const {
    if (from.navigation == NavigationMode::None) return nullptr;
    if (from.navigation == NavigationMode::Explicit) {
        Ref<GameObject> target = d == MoveDirection::Up     ? from.selectOnUp
                                 : d == MoveDirection::Down ? from.selectOnDown
                                 : d == MoveDirection::Left ? from.selectOnLeft
                                                            : from.selectOnRight;
        GameObject* g = target.get();
        Selectable* s = g ? g->getComponent<Selectable>() : nullptr;
        // An explicit link that is empty or unusable gives no move; there is no fall back to the
        // automatic search.
        return s && s->IsInteractable() && g->activeInHierarchy() ? s : nullptr;
    }
    // Automatic: the widget most in that direction and nearest, from the edge of
    // this one's rectangle (the usual interface rule: dot / distance squared).
    Vec2 dir = directionVector(d);
    UiRect r = rectOf(from);
    // Starts at the middle of the edge facing the move: a 40 wide widget centred at x 100 searches
    // right from x 120.
    Vec2 origin = r.center() + dir * Vec2(r.w, r.h) * 0.5f;
    Selectable* best = nullptr;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (Selectable* s : candidates) {
        if (s == &from || !s->IsInteractable() || s->navigation == NavigationMode::None) continue;
        Vec2 offset = rectOf(*s).center() - origin;
        float dot = glm::dot(dir, offset);
        // Skips widgets whose centre is level with or behind that edge, which also keeps the
        // division below from meeting a zero offset.
        if (dot <= 0) continue;
        // A centre 100 straight ahead scores 100/10000 = 0.01; one also 100 to the side scores
        // 100/20000 = 0.005. On a tie the earlier candidate stays.
        float score = dot / glm::dot(offset, offset);
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

NavigationInput EventSystem::gather(Engine& engine) const {
    NavigationInput in;
    if (auto* kb = engine.services().find<Keyboard>()) {
        // A tap shorter than a frame (a slow frame on a software renderer) is down and
        // up again before the frame runs: it counts as held for that frame.
        auto on = [kb](Key k) { return kb->held(k) || kb->wentDown(k); };
        if (on(Key::Left)) in.move.x -= 1;
        if (on(Key::Right)) in.move.x += 1;
        if (on(Key::Up)) in.move.y += 1;
        if (on(Key::Down)) in.move.y -= 1;
        in.submit = kb->wentDown(Key::Return) || kb->wentDown(Key::Space);
        in.cancel = kb->wentDown(Key::Escape);
    }
    for (auto& source : navSources_) {
        NavigationInput o = source();
        if (std::abs(o.move.x) > std::abs(in.move.x)) in.move.x = o.move.x;
        if (std::abs(o.move.y) > std::abs(in.move.y)) in.move.y = o.move.y;
        in.submit = in.submit || o.submit;
        in.cancel = in.cancel || o.cancel;
    }
    return in;
}

PointerInput EventSystem::pointer(Engine& engine) const {
    // A pointer source replaces the mouse entirely, even when it reports no pointer.
    if (pointerSource_) return pointerSource_();
    PointerInput p;
    auto* kb = engine.services().find<Keyboard>();
    auto* ui = engine.services().find<UiSystem>();
    if (!kb || !ui) return p;
    p.present = true;
    p.position = kb->mousePosition() * ui->screenSize();
    p.down = kb->mouseWentDown(MouseButton::Left);
    p.held = kb->mouseHeld(MouseButton::Left);
    p.up = kb->mouseWentUp(MouseButton::Left);
    return p;
}

void EventSystem::navigate(Engine& engine, const NavigationInput& in, const std::vector<Selectable*>& selectables) {
    int dir = -1;
    if (std::abs(in.move.x) >= kDeadZone || std::abs(in.move.y) >= kDeadZone) {
        if (std::abs(in.move.x) > std::abs(in.move.y)) dir = in.move.x > 0 ? int(MoveDirection::Right) : int(MoveDirection::Left);
        else dir = in.move.y > 0 ? int(MoveDirection::Up) : int(MoveDirection::Down);
    }
    double now = engine.time().unscaledTime();
    bool fire = false;
    if (dir < 0) {
        heldDirection_ = -1;
    } else if (dir != heldDirection_) {
        heldDirection_ = dir;
        nextRepeat_ = now + kRepeatDelay;
        fire = true;
    } else if (now >= nextRepeat_) {
        nextRepeat_ = now + kRepeatInterval;
        fire = true;
    }
    Selectable* current = currentSelected();
    if (current && !current->gameObject().activeInHierarchy()) current = nullptr;
    if (fire && current) {
        auto d = static_cast<MoveDirection>(dir);
        if (!current->onMove(d)) {
            Selectable* next = nullptr;
            PanelFocus* panel = current->navigation == NavigationMode::Automatic ? panelOf(current->gameObject()) : nullptr;
            bool vertical = d == MoveDirection::Up || d == MoveDirection::Down;
            if (panel && vertical && panel->inOrder(*current)) {
                // Up and Down walk the panel's order, so every control is reached.
                next = panel->next(*current, d == MoveDirection::Down ? 1 : -1);
            } else if (panel) {
                // Otherwise the nearest control that way, among the panel's own
                // (nothing under an open panel is reached by keys).
                std::vector<Selectable*> mine;
                for (Selectable* s : selectables)
                    if (panelOf(s->gameObject()) == panel) mine.push_back(s);
                next = findNeighbour(*current, d, mine);
            } else {
                next = findNeighbour(*current, d, selectables);
            }
            if (next) SetSelectedGameObject(&next->gameObject());
        }
    }
    if (in.submit && current && current->IsInteractable()) current->onSubmit();
}

void EventSystem::cancel(const NavigationInput& in, Selectable* overlay) {
    if (!in.cancel) return;
    if (auto* list = static_cast<Dropdown*>(overlay)) {
        // An open list closes first, the panel stays.
        list->hide();
        cancelTaken_ = true;
        return;
    }
    // The top panel with controls (a hint box over the game takes no keys); one
    // without onCancel still takes the press, so nothing below it reacts.
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
        PanelFocus* focus = it->focus.get();
        GameObject* g = it->panel.get();
        if (!focus || !g || !g->activeInHierarchy() || !focus->firstUsable()) continue;
        cancelTaken_ = true;
        focus->onCancel.Invoke();
        return;
    }
}

void EventSystem::pointerStep(const PointerInput& p, const std::vector<HitTarget>& targets, Selectable* overlay) {
    if (!p.present) return;
    Selectable* hit = nullptr;
    // The open list is tested before the targets, so it takes the pointer over whatever lies
    // beneath it. The cast is unchecked: a non-null overlay must be a Dropdown.
    if (overlay && static_cast<Dropdown*>(overlay)->listContains(p.position)) {
        hit = overlay;
    } else {
        // Searched from the back, so later targets count as lying on top. A point must be inside
        // both the target's rectangle and its clip.
        for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
            Component* c = it->component.get();
            if (!c || !it->screen.contains(p.position) || !it->clip.contains(p.position)) continue;
            // The topmost target decides; a plain graphic passes the pointer to the
            // widget it belongs to, or blocks it.
            hit = c->gameObject().getComponentInParent<Selectable>();
            break;
        }
    }
    hovered_.reset(hit);
    if (p.down) {
        // Pressing anywhere off the open list closes it, unless its own drop-down was hit.
        if (overlay && hit != overlay) static_cast<Dropdown*>(overlay)->hide();
        // Pressing empty space or a disabled widget leaves nothing pressed, so no drag or click
        // follows; the selection is kept.
        pressed_.reset(hit && hit->IsInteractable() ? hit : nullptr);
        if (Selectable* s = pressed_.get()) {
            SetSelectedGameObject(&s->gameObject());
            s->onPointerDown(p.position);
        }
    } else if (p.held) {
        // Drags go to the widget that was pressed, even after the pointer has left it.
        if (Selectable* s = pressed_.get()) s->onPointerDrag(p.position);
    }
    // Tested apart from the press, so a down and an up in one frame still click. The release must
    // be over the pressed widget, which must still be interactable.
    if (p.up) {
        if (Selectable* s = pressed_.get())
            if (s == hit && s->IsInteractable()) s->onPointerClick(p.position);
        pressed_.reset();
    }
    // Scrolling goes to the widget under the pointer, whatever is selected or pressed; the loop
    // body runs at most once.
    if (p.scroll != 0)
        for (Selectable* s = hit; s; s = nullptr) s->onScroll(p.scroll);
}

void EventSystem::process(Engine& engine, const std::vector<HitTarget>& targets, std::vector<Selectable*> selectables,
                          Selectable* overlay) {
    cancelTaken_ = false;
    resolveFocus();
    NavigationInput in = navigationHeld_ ? NavigationInput{} : gather(engine);
    navigate(engine, in, selectables);
    cancel(in, overlay);
    pointerStep(pointer(engine), targets, overlay);
    clearedThisStep_.reset();
    clearedReturn_.reset();
}
