/*
 * Flattens the canvases of the active and the persistent scene into passes of items and parts,
 * then draws and hit-tests from those lists instead of walking the objects again. The input step
 * and the render step each start with a new layout, so the passes, targets and selectables they
 * read match the objects of that moment. Parents are listed before their children, which makes
 * list order the painting order. Real time gathered in render() is spent on the widgets' states at
 * the next paint.
 */
#include "platform/ui/UiSystem.h"

#include "platform/input/InputSystem.h"
#include "platform/input/TouchManager.h"
#include "platform/ui/TouchControlsPainter.h"

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenFader.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toast.h"
#include "platform/ui/UiPainter.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

UiSystem::UiSystem(Engine& engine, const std::filesystem::path& assetFolder) : engine_(engine), resources_(assetFolder) {}

UiSystem::~UiSystem() { engine_.removeSystem(*this); }

// The cache is keyed by each scene's address and structure version, and a change in either scene
// rebuilds the whole list. The stored scene pointers start as null, so the first call fills it.
const std::vector<Canvas*>& UiSystem::canvasesFound() const {
    const Scene* scenes[2] = {&engine_.activeScene(), &engine_.persistentScene()};
    bool same = true;
    for (int i = 0; i < 2; ++i) same = same && scenes[i] == canvasScenes_[i] && scenes[i]->structureVersion() == canvasVersions_[i];
    if (!same) {
        // Inactive ones too: whether an object is active is asked at each use.
        canvases_.clear();
        // The active scene's canvases come before the persistent scene's, and the stable sort in
        // sortedCanvases() keeps that order among equal sorting orders.
        for (int i = 0; i < 2; ++i) {
            for (Canvas* c : scenes[i]->findObjectsOfType<Canvas>(true)) canvases_.push_back(c);
            canvasScenes_[i] = scenes[i];
            canvasVersions_[i] = scenes[i]->structureVersion();
        }
    }
    return canvases_;
}

std::vector<Canvas*> UiSystem::sortedCanvases() const {
    std::vector<Canvas*> out;
    for (Canvas* c : canvasesFound()) {
        if (!c->enabled() || c->destroyRequested() || !c->gameObject().activeInHierarchy()) continue;
        GameObject* parent = c->gameObject().transform().parentObject();
        // A canvas inside another one is part of it.
        if (parent && parent->getComponentInParent<Canvas>()) continue;
        out.push_back(c);
    }
    // Lower orders come first and are painted first, under the higher ones. The sort has to be
    // stable, or canvases of equal order could swap places from one layout to the next.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

// One walk over the components appends the object's parts to the pass and notes its first
// rectangle, scroll view and selectable. The parts form one unbroken range, firstPart and
// partCount, which holds because collect() finishes before any child is visited and appends its
// own. Disabled components are kept, as the users of the list ask for enabled() themselves.
UiSystem::ObjectRoles UiSystem::collect(GameObject& o, CanvasPass& pass) {
    ObjectRoles r;
    r.firstPart = pass.parts.size();
    for (auto& comp : o.components()) {
        Component* c = comp.get();
        if (c->destroyRequested()) continue;
        if (!r.rect)
            if (auto* rt = dynamic_cast<RectTransform*>(c)) {
                r.rect = rt;
                continue;
            }
        auto* g = dynamic_cast<Graphic*>(c);
        auto* s = dynamic_cast<Selectable*>(c);
        if (s && !r.scroll) r.scroll = dynamic_cast<ScrollView*>(s);
        if (s && !r.selectable) r.selectable = s;
        if (g || s) pass.parts.push_back({c, g, s});
        else if (!r.mask && dynamic_cast<RectMask*>(c)) r.mask = true;
    }
    r.partCount = pass.parts.size() - r.firstPart;
    return r;
}

// Lays out one object and then its children, depth first, so a child's item follows its parent's
// and is painted over it. The map goes from the parent's local space to canvas space with y up;
// `height` is what turns that into the y-down rectangles of the items.
void UiSystem::visit(GameObject& o, const UiRect& parentRect, const UiMap& map, float height, const UiRect& clip, CanvasPass& pass,
                     bool dimmed) {
    if (!o.activeInHierarchy()) return;  // hidden: draws nothing, takes no input
    ObjectRoles roles = collect(o, pass);
    RectTransform* rt = roles.rect;
    // Has to run before the children are visited below, so that their layout sees its effect in
    // this same pass.
    if (roles.scroll) roles.scroll->placeContent();
    UiRect local = rt ? rt->layoutIn(parentRect) : parentRect;
    // The object's own scale applies to what it draws as well as to its children: text
    // lays out in the unscaled rectangle (local) and is then drawn scaled.
    UiMap child = rt ? rt->childMap(map, local) : map;
    if (Selectable* s = roles.selectable; s && s->stateScale() != 1) {
        // A state's scale works about the middle of the control (q -> c + e (q - c)).
        float e = s->stateScale();
        Vec2 c = local.min() + local.size() * 0.5f;
        // The offset must change before the scale, as it needs the old scale. With offset 10,
        // scale 2, centre 50 and e 0.9, the offset becomes 10 + 2 * 50 * 0.1 = 20 and the scale
        // 1.8; the centre stays at 110 either way.
        child.offset += child.scale * c * (1 - e);
        child.scale *= e;
    }
    UiRect up = child.apply(local);
    // Flips y: with a height of 1080, a rectangle from 100 to 150 above the bottom starts 1080 -
    // 150 = 930 below the top.
    UiRect screen{up.x, height - (up.y + up.h), up.w, up.h};
    if (rt) rt->setLayoutResult(local, screen);
    // The item takes the clip it was given, not its own mask's, and a mirrored object's negative
    // scale is made positive because it serves as pixels per unit.
    pass.items.push_back({&o, screen, clip, glm::abs(child.scale), roles.firstPart, roles.partCount, dimmed});
    UiRect childClip = clip;
    // A mask or scroll view clips its children only. Intersecting with the inherited clip means
    // each item's clip already includes those of its ancestors, which paint() relies on.
    if (roles.mask || roles.scroll) childClip = clip.intersect(screen);
    // The unusable control itself is not marked dimmed by this; the flag is for what lies inside
    // it, at every depth.
    bool dimChildren = dimmed || (roles.selectable && !roles.selectable->interactable);
    for (Transform* t : o.transform().children()) visit(t->gameObject(), local, child, height, childClip, pass, dimChildren);
}

// Refills a pass in place. The root is not placed by visit(): on a screen canvas it takes the
// whole screen, on a world canvas its own size, and its item comes first in the list.
void UiSystem::layoutCanvas(Canvas& c, CanvasPass& pass) {
    pass.canvas = &c;
    pass.items.clear();
    pass.parts.clear();
    pass.world = c.renderMode == CanvasMode::WorldSpace;
    GameObject& root = c.gameObject();
    if (!pass.world) {
        float f = canvasScaleFactor(screen_, c.referenceResolution, c.matchWidthOrHeight);
        // The canvas is measured in units of f pixels: a factor of 2 on a 3840 x 2160 screen gives
        // a canvas of 1920 x 1080 units, and the map below multiplies back to pixels.
        UiRect canvasRect{0, 0, screen_.x / f, screen_.y / f};
        UiMap map{{0, 0}, {f, f}};
        UiRect full{0, 0, screen_.x, screen_.y};
        ObjectRoles roles = collect(root, pass);
        if (roles.rect) roles.rect->setLayoutResult(canvasRect, full);
        pass.items.push_back({&root, full, full, {f, f}, roles.firstPart, roles.partCount});
        for (Transform* t : root.transform().children()) visit(t->gameObject(), canvasRect, map, screen_.y, full, pass, false);
        return;
    }
    // A world canvas lays out in its own units; the painter places it in the world.
    ObjectRoles roles = collect(root, pass);
    RectTransform* rt = roles.rect;
    Vec2 size = rt ? rt->sizeDelta : Vec2(100, 100);
    Vec2 pivot = rt ? rt->pivot : Vec2(0.5f);
    // The pivot is the origin of this space: a size of 200 x 50 with a central pivot gives {-100,
    // -25, 200, 50}, while the painter's space starts at 0, 0.
    UiRect local{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    UiRect own{0, 0, size.x, size.y};
    if (rt) rt->setLayoutResult(local, own);
    // Read from right to left: flip y, move the origin to the canvas' top left corner, then apply
    // the object's own matrix. For 200 x 50 about a central pivot, the painter's (0, 0) lands on
    // (-100, 25) and (200, 50) on (100, -25).
    pass.toWorld =
        root.transform().drawnMatrix() * glm::translate(Mat4(1), Vec3(local.x, local.y + local.h, 0)) * glm::scale(Mat4(1), Vec3(1, -1, 1));
    UiMap map{{-local.x, -local.y}, {1, 1}};
    pass.items.push_back({&root, own, own, {1, 1}, roles.firstPart, roles.partCount});
    for (Transform* t : root.transform().children()) visit(t->gameObject(), local, map, size.y, own, pass, false);
}

// Rebuilds the passes, targets and selectables. The text scale is refreshed first, so the whole
// layout uses one value.
void UiSystem::layout() {
    resources_.refreshTextScale();
    auto canvases = sortedCanvases();
    passes_.resize(canvases.size());
    targets_.clear();
    selectables_.clear();
    for (size_t i = 0; i < canvases.size(); ++i) {
        layoutCanvas(*canvases[i], passes_[i]);
        if (passes_[i].world) continue;  // world labels take no pointer
        const CanvasPass& pass = passes_[i];
        // Targets are added in painting order, so a later one lies over an earlier one.
        for (const Item& item : pass.items)
            for (size_t k = item.firstPart; k < item.firstPart + item.partCount; ++k) {
                const Part& part = pass.parts[k];
                if (!part.component->enabled()) continue;
                if (part.selectable) selectables_.push_back(part.selectable);
                // The test for a selectable comes first because such a part may have no graphic; a
                // part without a selectable does have one.
                if (part.selectable || part.graphic->raycastTarget)
                    targets_.push_back({Ref<Component>(part.component), item.screen, item.clip});
            }
    }
}

namespace {

// Texts and icons inside a control that cannot be used: greyed and faded with it.
const Color kDimmed{0.7f, 0.7f, 0.7f, 0.55f};

// A frame around `r`, `width` pixels wide, just outside it: the rounded frame texture
// when there is one (its ring is 8 texels wide), else four bars.
void paintHighlight(UiPainter& p, const UiRect& r, float width, const Color& color, const std::string& sprite) {
    if (width <= 0 || r.empty()) return;
    if (!sprite.empty()) {
        constexpr float ring = 8, border = 30;
        // The border scale makes the ring `width` pixels thick: for a width of 4 it is 4 / 8 =
        // 0.5.
        p.drawImage({r.x - width, r.y - width, r.w + 2 * width, r.h + 2 * width}, sprite, color, Vec4(border), width / ring);
        return;
    }
    // The top and bottom bars take in the corners and the side bars stop short of them, so a
    // translucent colour is not laid down twice there.
    p.drawRect({r.x - width, r.y - width, r.w + 2 * width, width}, color);
    p.drawRect({r.x - width, r.y + r.h, r.w + 2 * width, width}, color);
    p.drawRect({r.x - width, r.y, width, r.h}, color);
    p.drawRect({r.x + r.w, r.y, width, r.h}, color);
}

}  // namespace

// Draws the canvases in sorted order and then, each above the last, the open list, the touch
// controls, the toast and the fade.
void UiSystem::paint(UiPainter& p) {
    layout();
    EventSystem* events = engine_.services().find<EventSystem>();
    Selectable* selected = events ? events->currentSelected() : nullptr;
    for (Selectable* s : selectables_) {
        s->applyTint(s == selected, events && events->hovered() == s, events && events->pressed() == s);
        s->advanceState(stateSeconds_);
    }
    // The time is spent once: a second paint before the next render() moves no state further.
    stateSeconds_ = 0;

    p.beginFrame(screen_);
    const bool shown = p.shown();
    Dropdown* open = nullptr;
    for (CanvasPass& pass : passes_) {
        p.setWorldTransform(pass.world ? &pass.toWorld : nullptr);
        UiRect full = pass.items.empty() ? UiRect{} : pass.items.front().clip;
        UiRect clip = full;
        bool clipping = false;
        for (const Item& item : pass.items) {
            // At most one clip is pushed at a time. Items carry clips that are already
            // intersected, so a change of clip replaces the old one instead of nesting, and the
            // canvas' full area needs none.
            if (!(item.clip == clip)) {
                if (clipping) p.popClip();
                clipping = !(item.clip == full);
                if (clipping) p.pushClip(item.clip);
                clip = item.clip;
            }
            for (size_t k = item.firstPart; k < item.firstPart + item.partCount; ++k) {
                const Part& part = pass.parts[k];
                if (!part.component->enabled() || part.component->destroyRequested()) continue;
                p.beginPart(part.component);
                if (part.graphic) {
                    // Set on each paint, so a graphic goes back to white once its control can be
                    // used again.
                    part.graphic->groupTint = item.dimmed ? kDimmed : Color::white();
                    if (shown) part.graphic->paint({p, resources_, item.screen, item.pixelsPerUnit});
                }
                if (Selectable* s = part.selectable) {
                    s->paintWidget(p, resources_, item.screen, item.pixelsPerUnit);
                    if (auto* d = dynamic_cast<Dropdown*>(s); d && d->expanded()) open = d;
                    // `events` needs no check here: `selected` can equal a part's selectable only
                    // when there is an event system.
                    if (s == selected && s->IsInteractable() && !pass.world)
                        paintHighlight(p, s->selectionFrame(item.screen), events->highlightWidth * item.pixelsPerUnit.y,
                                       events->highlightColor, events->highlightSprite);
                }
            }
        }
        if (clipping) p.popClip();
    }
    p.beginPart(nullptr);
    p.setWorldTransform(nullptr);
    // Drawn after the canvases and outside any clip, so a mask or scroll view around the drop-down
    // does not cut its list.
    if (open) {
        p.beginPart(open);
        open->paintList(p, resources_, screen_);
        p.beginPart(nullptr);
    }
    if (auto* input = engine_.services().find<InputSystem>())
        if (TouchManager* touch = input->touchManager(); touch && touch->isActiveAndEnabled()) {
            // Set before glyphs() is asked for; a screen without height keeps the previous aspect.
            touch->aspect = screen_.y > 0 ? screen_.x / screen_.y : touch->aspect;
            if (touch->areControlsEnabled() && input->touchScreenInUse()) paintTouchControls(p, touch->glyphs(), screen_);
        }
    float scale = canvasScaleFactor(screen_, {1920, 1080}, 0.5f);
    if (auto* toast = engine_.services().find<Toast>()) toast->paint(p, resources_, screen_, scale);
    if (auto* fader = engine_.services().find<ScreenFader>()) fader->paint(p, screen_);
    p.endFrame();
}

// Lays out again before handing over the targets, so the pointer is tested against where things
// are now and not where they were last painted.
void UiSystem::input(Engine& engine) {
    layout();
    auto* events = engine.services().find<EventSystem>();
    if (!events) return;
    Dropdown* open = nullptr;
    for (Selectable* s : selectables_)
        if (auto* d = dynamic_cast<Dropdown*>(s); d && d->expanded()) open = d;
    events->process(engine, targets_, selectables_, open);
}

// Uses unscaled time, so toasts, fades and widget states keep moving when game time is slowed or
// stopped. Without a painter the layout still runs and keeps the rectangles up to date.
void UiSystem::render(Engine& engine) {
    float dt = engine.time().unscaledDeltaTime();
    stateSeconds_ += dt;
    if (auto* toast = engine.services().find<Toast>()) toast->advance(dt);
    if (auto* fader = engine.services().find<ScreenFader>()) fader->advance(dt);
    if (painter_) paint(*painter_);
    else layout();
}
