/*
 * Decides which widget is selected and passes it navigation, submits and pointer events, once per
 * process call. A pending panel focus is settled first, so that frame's navigation already acts on
 * the new selection; the pointer comes last, so a press overrides where navigation went.
 * Selection, hover and press are held as separate references, and a press is remembered between
 * frames until the pointer goes up.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/Engine.h"
#include "platform/input/Keyboard.h"
#include "platform/ui/Dropdown.h"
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

}  // namespace

void EventSystem::panelClosed(GameObject& panel) {
    // Drops a focus request still waiting for this panel, then clears the selection if it lies on
    // the panel or anywhere below it.
    if (focusPanel_.get() == &panel) {
        focusPanel_.reset();
        focusFirst_.reset();
    }
    if (GameObject* g = selected_.get(); g && isInside(*g, panel)) SetSelectedGameObject(nullptr);
}

// Depth first: an object's own components come before its children, and children are tried in
// order. An inactive object ends the search of its whole branch.
Selectable* EventSystem::firstControlIn(GameObject& root) {
    if (!root.activeInHierarchy()) return nullptr;
    for (auto& c : root.components())
        if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->IsInteractable() && s->navigation != NavigationMode::None)
            return s;
    for (Transform* child : root.transform().children())
        if (Selectable* s = firstControlIn(child->gameObject())) return s;
    return nullptr;
}

void EventSystem::resolveFocus() {
    GameObject* panel = focusPanel_.get();
    GameObject* first = focusFirst_.get();
    // Cleared before any check, so a request is tried once; if the panel is inactive now, it is
    // lost rather than kept for later.
    focusPanel_.reset();
    focusFirst_.reset();
    if (!panel || !panel->activeInHierarchy()) return;
    Selectable* target = first ? first->getComponent<Selectable>() : nullptr;
    // The requested control wins only if it is interactable. If the panel offers none either, the
    // selection stays as it was.
    if (!target || !target->IsInteractable()) target = firstControlIn(*panel);
    if (target) SetSelectedGameObject(&target->gameObject());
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
        // Opposite keys held together cancel to 0.
        if (kb->held(Key::Left)) in.move.x -= 1;
        if (kb->held(Key::Right)) in.move.x += 1;
        if (kb->held(Key::Up)) in.move.y += 1;
        if (kb->held(Key::Down)) in.move.y -= 1;
        in.submit = kb->wentDown(Key::Return) || kb->wentDown(Key::Space);
    }
    for (auto& source : navSources_) {
        NavigationInput o = source();
        // Each axis takes the strongest push instead of a sum, so two devices pushing the same way
        // don't add up. On equal strength the earlier source stays.
        if (std::abs(o.move.x) > std::abs(in.move.x)) in.move.x = o.move.x;
        if (std::abs(o.move.y) > std::abs(in.move.y)) in.move.y = o.move.y;
        in.submit = in.submit || o.submit;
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
        // The stronger axis picks the direction; an exact diagonal counts as vertical.
        if (std::abs(in.move.x) > std::abs(in.move.y)) dir = in.move.x > 0 ? int(MoveDirection::Right) : int(MoveDirection::Left);
        else dir = in.move.y > 0 ? int(MoveDirection::Up) : int(MoveDirection::Down);
    }
    // Unscaled time keeps the key repeat independent of the game's time scale.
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
    // A widget on a hidden object gets no input but remains selected.
    if (current && !current->gameObject().activeInHierarchy()) current = nullptr;
    if (fire && current) {
        auto d = static_cast<MoveDirection>(dir);
        // A widget that returns true from onMove has used the move itself, as an open drop-down
        // does, so the selection stays.
        if (!current->onMove(d))
            if (Selectable* next = findNeighbour(*current, d, selectables)) SetSelectedGameObject(&next->gameObject());
    }
    // Still the widget from before the move: a submit in the same frame goes to the one that was
    // selected then.
    if (in.submit && current && current->IsInteractable()) current->onSubmit();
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
    resolveFocus();
    navigate(engine, gather(engine), selectables);
    pointerStep(pointer(engine), targets, overlay);
}
