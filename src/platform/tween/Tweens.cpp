/*
 * Animates object properties and plain numbers from a list that update walks once per call. The
 * public starters pack their target into a Vec3 and hand it to start, which either finishes the
 * tween on the spot or queues it. Update then ages it and calls apply, which finds the start
 * value, eases the fraction and writes the result. Ending is a flag: a cancelled, completed or
 * orphaned tween is marked and erased only after the pass. Tweens started during a pass wait in
 * incoming_, so the vector being walked never grows.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <exception>

// A default handle, such as start returns for a tween that finished at once, has no owner: it
// reads as not running and its cancel does nothing.
bool TweenHandle::running() const { return owner_ && owner_->running(id_); }
void TweenHandle::cancel() {
    if (owner_) owner_->cancel(id_);
}

Tweens::~Tweens() { engine_.removeSystem(*this); }

Tweens& Tweens::of(Engine& engine) { return engine.services().get<Tweens>(); }
Tweens& Tweens::current() { return of(Engine::current()); }

TweenHandle Tweens::move(GameObject& o, const Vec3& target, float d, TweenOptions opt) {
    return start(o, TweenProperty::Position, target, d, std::move(opt));
}
TweenHandle Tweens::move(GameObject& o, GameObject& target, float d, TweenOptions opt) {
    // The position passed here is only a first value: apply refreshes it from `target` while that
    // object exists, and the last one read stays as the goal afterwards.
    return start(o, TweenProperty::PositionOf, target.transform().position(), d, std::move(opt), {}, &target);
}
TweenHandle Tweens::moveLocal(GameObject& o, const Vec3& target, float d, TweenOptions opt) {
    return start(o, TweenProperty::LocalPosition, target, d, std::move(opt));
}
TweenHandle Tweens::moveLocalX(GameObject& o, float x, float d, TweenOptions opt) {
    // Single-number properties carry their number in x whichever axis they change, and read and
    // write unpack it from there. An explicit opt.from must use x too.
    return start(o, TweenProperty::LocalX, Vec3(x, 0, 0), d, std::move(opt));
}
TweenHandle Tweens::moveY(GameObject& o, float y, float d, TweenOptions opt) {
    return start(o, TweenProperty::WorldY, Vec3(y, 0, 0), d, std::move(opt));
}
TweenHandle Tweens::scale(GameObject& o, const Vec3& target, float d, TweenOptions opt) {
    return start(o, TweenProperty::Scale, target, d, std::move(opt));
}
TweenHandle Tweens::scaleZ(GameObject& o, float z, float d, TweenOptions opt) {
    return start(o, TweenProperty::ScaleZ, Vec3(z, 0, 0), d, std::move(opt));
}
TweenHandle Tweens::rotate(GameObject& o, const Vec3& euler, float d, TweenOptions opt) {
    return start(o, TweenProperty::Rotation, euler, d, std::move(opt));
}
TweenHandle Tweens::moveAnchored(GameObject& o, const Vec2& target, float d, TweenOptions opt) {
    if (!o.getComponent<RectTransform>()) {
        engine_.log().write(LogLevel::Warning, "tween: '" + o.path() + "' has no RectTransform to move");
        return {};
    }
    return start(o, TweenProperty::AnchoredPosition, Vec3(target, 0), d, std::move(opt));
}
TweenHandle Tweens::value(GameObject& owner, float from, float to, float d, std::function<void(float)> set, TweenOptions opt) {
    // A start already set in the options wins over the `from` argument.
    if (!opt.from) opt.from = Vec3(from, 0, 0);
    return start(owner, TweenProperty::Value, Vec3(to, 0, 0), d, std::move(opt), std::move(set));
}

TweenHandle Tweens::start(GameObject& o, TweenProperty p, const Vec3& to, float duration, TweenOptions opt,
                          std::function<void(float)> setValue, GameObject* follow) {
    Tween t;
    t.id = nextId_++;
    t.target.reset(&o);
    t.follow.reset(follow);
    t.property = p;
    t.to = to;
    t.duration = std::max(0.0f, duration);
    t.delayLeft = std::max(0.0f, opt.delay);
    t.setValue = std::move(setValue);
    // Copied out before opt is moved into the tween below.
    if (opt.from) {
        t.from = *opt.from;
        t.fromKnown = true;
    }
    t.options = std::move(opt);
    if (t.duration <= 0 && t.delayLeft <= 0) {
        // No time to run: the end value lands inside this call, completion included.
        apply(t, 1);
        complete(t);
        return {};
    }
    // A known start shows at once instead of at the next update, so value() calls its setter
    // inside this call. With a delay, the start is held back until the delay has run out.
    if (t.fromKnown && t.delayLeft <= 0) apply(t, 0);
    uint64_t id = t.id;
    (updating_ ? incoming_ : tweens_).push_back(std::move(t));
    return TweenHandle(this, id);
}

Vec3 Tweens::read(const Tween& t) const {
    GameObject* o = t.target.get();
    if (!o) return t.from;
    Transform& tr = o->transform();
    switch (t.property) {
        case TweenProperty::Position:
        case TweenProperty::PositionOf: return tr.position();
        case TweenProperty::LocalPosition: return tr.localPosition();
        case TweenProperty::LocalX: return Vec3(tr.localPosition().x, 0, 0);
        case TweenProperty::WorldY: return Vec3(tr.position().y, 0, 0);
        case TweenProperty::Scale: return tr.localScale();
        case TweenProperty::ScaleZ: return Vec3(tr.localScale().z, 0, 0);
        case TweenProperty::Rotation: return tr.eulerAngles();
        case TweenProperty::AnchoredPosition:
            if (auto* r = o->getComponent<RectTransform>()) return Vec3(r->anchoredPosition, 0);
            return t.from;
        case TweenProperty::Value: return t.from;
    }
    return t.from;
}

void Tweens::write(Tween& t, const Vec3& v) const {
    GameObject* o = t.target.get();
    if (!o) return;
    Transform& tr = o->transform();
    switch (t.property) {
        case TweenProperty::Position:
        case TweenProperty::PositionOf: tr.setPosition(v); break;
        case TweenProperty::LocalPosition: tr.setLocalPosition(v); break;
        // Reads the current vector first, so y and z keep what other code or tweens gave them.
        case TweenProperty::LocalX: {
            Vec3 p = tr.localPosition();
            p.x = v.x;
            tr.setLocalPosition(p);
            break;
        }
        case TweenProperty::WorldY: {
            Vec3 p = tr.position();
            p.y = v.x;
            tr.setPosition(p);
            break;
        }
        case TweenProperty::Scale: tr.setLocalScale(v); break;
        case TweenProperty::ScaleZ: {
            Vec3 s = tr.localScale();
            s.z = v.x;
            tr.setLocalScale(s);
            break;
        }
        // Angles blend as plain numbers: a linear turn from 350 to 10 passes 180 halfway, not 0.
        case TweenProperty::Rotation: tr.setEulerAngles(v); break;
        case TweenProperty::AnchoredPosition:
            if (auto* r = o->getComponent<RectTransform>()) r->anchoredPosition = Vec2(v.x, v.y);
            break;
        case TweenProperty::Value:
            if (t.setValue) t.setValue(v.x);
            break;
    }
}

bool Tweens::apply(Tween& t, float fraction) {
    if (!t.target) return false;
    // Captured once only; reading it again each frame would restart the blend from the tween's own
    // last output.
    if (!t.fromKnown) {
        t.from = read(t);
        t.fromKnown = true;
    }
    if (t.property == TweenProperty::PositionOf)
        if (GameObject* f = t.follow.get()) t.to = f->transform().position();
    // From 2 to 10, an eased value of 0.25 writes 4; an overshooting 1.1 writes 10.8, past the
    // target.
    float e = evaluateEase(t.options.ease, fraction);
    write(t, t.from + (t.to - t.from) * e);
    return true;
}

void Tweens::complete(Tween& t) {
    // Set before the callback, so code inside it already sees this tween as ended.
    t.done = true;
    if (!t.options.onComplete) return;
    // Tells a caller that was set and has since been destroyed from one never set; the latter
    // still gets its completion.
    if (t.options.caller.assigned() && !t.options.caller) return;
    // A failing completion is logged and ends only itself.
    try {
        t.options.onComplete();
    } catch (const std::exception& e) {
        engine_.log().write(LogLevel::Error, std::string("tween completion failed: ") + e.what());
    } catch (...) {
        engine_.log().write(LogLevel::Error, "tween completion failed");
    }
}

void Tweens::update(float gameDelta, float realDelta) {
    updating_ = true;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = tweens_[i];
        // Cancelled earlier but not yet erased: removal during the walk would shift the indexes.
        if (t.done) continue;
        if (!t.target) {
            t.done = true;
            continue;
        }
        float dt = t.options.realTime ? realDelta : gameDelta;
        if (t.delayLeft > 0) {
            // With 0.01 left and a frame of 0.016, delayLeft becomes -0.006, and the tween itself
            // gets 0.006.
            t.delayLeft -= dt;
            if (t.delayLeft > 0) continue;
            dt = -t.delayLeft;  // the rest of the frame after the delay runs the tween
            t.delayLeft = 0;
        }
        t.elapsed += dt;
        if (t.options.pingPong) {
            // The phase runs 0 to 2, the second half mirrored. With a duration of 2, elapsed 1
            // gives 0.5 on the way out and elapsed 3 gives phase 1.5, so 0.5 again on the way
            // back. The tiny period avoids dividing by zero.
            float period = t.duration > 0 ? t.duration : 1e-6f;
            float phase = std::fmod(t.elapsed / period, 2.0f);
            apply(t, phase <= 1 ? phase : 2 - phase);
            continue;
        }
        // A zero duration gets here only behind a delay, and then finishes in the frame the delay
        // ends.
        float fraction = t.duration > 0 ? t.elapsed / t.duration : 1;
        if (fraction >= 1) {
            apply(t, 1);
            // The completion may start or cancel tweens; `t` stays valid because new
            // ones wait in incoming_ until the pass ends.
            complete(tweens_[i]);
        } else {
            apply(t, fraction);
        }
    }
    updating_ = false;
    // Also drops tweens whose object was destroyed after their turn in this pass.
    std::erase_if(tweens_, [](const Tween& t) { return t.done || !t.target; });
    // Newcomers get no time until the next update. One cancelled while waiting moves over still
    // marked, and is skipped and erased then.
    for (auto& t : incoming_) tweens_.push_back(std::move(t));
    incoming_.clear();
}

void Tweens::tweens(Engine& engine) { update(engine.time().deltaTime(), engine.time().unscaledDeltaTime()); }

// Searches both lists, so a tween started in a callback can be cancelled before it joins the main
// one. Ids begin at 1, so 0 matches nothing. The pointer holds only until a list changes.
Tweens::Tween* Tweens::findTween(uint64_t id) {
    for (auto* list : {&tweens_, &incoming_})
        for (auto& t : *list)
            if (t.id == id) return &t;
    return nullptr;
}
const Tweens::Tween* Tweens::findTween(uint64_t id) const { return const_cast<Tweens*>(this)->findTween(id); }

// Only marks the tween: the property stays where it was and onComplete is not called.
void Tweens::cancel(uint64_t id) {
    if (Tween* t = findTween(id)) t->done = true;
}

void Tweens::cancelAll(GameObject& o) {
    for (auto* list : {&tweens_, &incoming_})
        for (auto& t : *list)
            if (t.target.get() == &o) t.done = true;
}

// A tween still waiting out its delay counts as well.
bool Tweens::isTweening(const GameObject& o) const {
    for (auto* list : {&tweens_, &incoming_})
        for (auto& t : *list)
            if (!t.done && t.target.get() == &o) return true;
    return false;
}

bool Tweens::running(uint64_t id) const {
    const Tween* t = findTween(id);
    return t && !t->done && t->target;
}

size_t Tweens::runningCount() const {
    size_t n = 0;
    for (auto* list : {&tweens_, &incoming_})
        for (auto& t : *list)
            if (!t.done && t.target) ++n;
    return n;
}
