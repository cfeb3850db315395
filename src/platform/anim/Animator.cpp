/*
 * Runs a controller's state machine and writes the result to scene objects. The game's setters
 * store parameters as floats in values_; advance then moves the state clock, finishes a running
 * blend or looks for a transition, samples one or two states into a pose with one slot per
 * binding, and applies that pose. ensureReady must have run for the current controller before
 * values_, state_ or targets_ are indexed, so the setters and advance call it first. The
 * controller itself is only read here.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"

#include <cmath>

void Animator::Describe(TypeBuilder<Animator>& t) { t.field("controller", &Animator::controller); }

void Animator::OnWake() {
    if (auto* system = engine().services().find<AnimationSystem>()) system->add(*this);
}

void Animator::setController(std::shared_ptr<AnimatorController> c) {
    controller.asset = std::move(c);
    controller.path = controller.asset ? controller.asset->file : "";
    // Forgetting the prepared controller makes ensureReady start over even when the same
    // controller is set again.
    active_ = nullptr;
    ensureReady();
}

// Rebuilds the running state only when the controller differs from the one last prepared.
// Afterwards values_ lines up with the controller's parameters, and targets_ and targetResolved_
// with its bindings. Returns false without a controller.
bool Animator::ensureReady() {
    const AnimatorController* c = controller.get();
    if (c == active_) return c != nullptr;
    active_ = c;
    values_.clear();
    targets_.clear();
    targetResolved_.clear();
    next_.reset();
    time_ = 0;
    if (!c) return false;
    for (auto& p : c->parameters) values_.push_back(p.defaultValue);
    state_ = c->defaultState;
    targets_.resize(c->bindings.size());
    targetResolved_.assign(c->bindings.size(), false);
    return true;
}

std::optional<size_t> Animator::parameter(std::string_view name) const {
    const AnimatorController* c = controller.get();
    if (c)
        if (auto i = c->parameterIndex(name)) return i;
    // Said once per name: the callers set parameters every frame.
    if (!warned_.count(name)) {
        warned_.emplace(name);
        logWarning("Animator on '" + gameObject().path() + "': parameter '" + std::string(name) + "' does not exist");
    }
    return std::nullopt;
}

// Bools and triggers share their storage, so a machine whose trigger is also set as
// a bool elsewhere (the player's "Death") takes both.
void Animator::SetBool(std::string_view name, bool v) {
    // The game may set a parameter before the first advance, and values_ needs its slots by then.
    ensureReady();
    if (auto i = parameter(name)) values_[*i] = v ? 1.0f : 0.0f;
}
void Animator::SetFloat(std::string_view name, float v) {
    ensureReady();
    if (auto i = parameter(name)) values_[*i] = v;
}
void Animator::SetInteger(std::string_view name, int v) {
    ensureReady();
    if (auto i = parameter(name)) values_[*i] = static_cast<float>(v);
}
void Animator::SetTrigger(std::string_view name) { SetBool(name, true); }
void Animator::ResetTrigger(std::string_view name) { SetBool(name, false); }
bool Animator::GetBool(std::string_view name) const {
    auto i = parameter(name);
    // Reading does not prepare the machine, so values_ can still be empty here; the answer is then
    // false.
    return i && *i < values_.size() && values_[*i] != 0;
}
float Animator::GetFloat(std::string_view name) const {
    auto i = parameter(name);
    return i && *i < values_.size() ? values_[*i] : 0.0f;
}
// Integers are stored as floats, so reading rounds to the nearest whole number.
int Animator::GetInteger(std::string_view name) const { return static_cast<int>(std::lround(GetFloat(name))); }

std::string Animator::currentStateName() const {
    const AnimatorController* c = controller.get();
    // Before the machine is prepared the default state is reported. During a blend the name is
    // still that of the state being left.
    if (!c || c != active_) return c ? c->states[c->defaultState].name : "";
    return c->states[state_].name;
}

// All conditions must hold; an empty list holds, which leaves the decision to the exit time.
// Equals and NotEqual compare floats exactly.
bool Animator::conditionsHold(const AnimatorTransition& t) const {
    for (const auto& cond : t.conditions) {
        float v = values_[cond.parameter];
        bool ok = false;
        switch (cond.mode) {
            case ConditionMode::If: ok = v != 0; break;
            case ConditionMode::IfNot: ok = v == 0; break;
            case ConditionMode::Greater: ok = v > cond.threshold; break;
            case ConditionMode::Less: ok = v < cond.threshold; break;
            case ConditionMode::Equals: ok = v == cond.threshold; break;
            case ConditionMode::NotEqual: ok = v != cond.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Exit times are fractions of the state's length: 0.75 in a 2 second state is reached at 1.5 s. A
// transition without one, or a state without length, is free to leave at once.
bool Animator::exitReached(const AnimatorTransition& t, float previousTime) const {
    if (!t.exitTime) return true;
    const AnimatorState& s = active_->states[state_];
    if (s.length <= 0) return true;
    float now = time_ / s.length, before = previousTime / s.length;
    // Once a state that does not loop has passed its exit time, the exit stays open while the
    // conditions are awaited.
    if (!s.loop) return now >= *t.exitTime;
    // A looping state offers its exit time once per pass.
    return std::floor(now - *t.exitTime) > std::floor(before - *t.exitTime) || (before == 0 && now >= *t.exitTime);
}

// Uses up the triggers among the conditions, so one SetTrigger does not fire a second transition.
// Without a duration the state changes on the spot; otherwise state_ stays the old state until
// advance completes the blend.
void Animator::startTransition(const AnimatorTransition& t) {
    for (const auto& cond : t.conditions)
        if (active_->parameters[cond.parameter].type == ParameterType::Trigger) values_[cond.parameter] = 0;
    if (t.duration <= 0) {
        state_ = t.to;
        time_ = 0;
        next_.reset();
        return;
    }
    next_ = t.to;
    nextTime_ = 0;
    blendElapsed_ = 0;
    blendDuration_ = t.duration;
}

void Animator::tryTransitions(float previousTime) {
    // Transitions from any state come first; none leads back into the current state.
    for (int pass = 0; pass < 2; ++pass) {
        // Within a pass the controller's order decides, and the first transition that qualifies is
        // the only one taken.
        for (const auto& t : active_->transitions) {
            bool any = !t.from.has_value();
            if ((pass == 0) != any) continue;
            if (!any && *t.from != state_) continue;
            if (any && t.to == state_) continue;
            if (!exitReached(t, previousTime) || !conditionsHold(t)) continue;
            startTransition(t);
            return;
        }
    }
}

void Animator::advance(float dt) {
    if (!ensureReady()) return;
    const AnimatorState& s = active_->states[state_];
    float previous = time_;
    time_ += dt * s.speed;
    // While a blend runs both state clocks advance and no other transition is considered, so a
    // blend cannot be interrupted.
    if (next_) {
        nextTime_ += dt * active_->states[*next_].speed;
        blendElapsed_ += dt;
        if (blendElapsed_ >= blendDuration_) {
            state_ = *next_;
            // The new state carries on from the time it reached during the blend, so its motion
            // does not jump back to the start.
            time_ = nextTime_;
            next_.reset();
        }
    } else {
        tryTransitions(previous);
    }

    // One slot per binding. A slot that no sampled clip touches keeps weight 0 and applyPose
    // leaves its object alone.
    std::vector<PoseValue> pose(active_->bindings.size());
    if (next_) {
        // After 0.1 s of a 0.4 s blend w is 0.25: the old state counts 0.75 and the new one 0.25.
        float w = blendDuration_ > 0 ? blendElapsed_ / blendDuration_ : 1;
        sampleState(state_, time_, 1 - w, pose);
        sampleState(*next_, nextTime_, w, pose);
    } else {
        sampleState(state_, time_, 1, pose);
    }
    applyPose(pose);
}

// Adds a state's pose at the given weight: from its single clip, or from the one or two blend
// motions around the parameter's value. A state with neither adds nothing.
void Animator::sampleState(size_t index, float time, float weight, std::vector<PoseValue>& pose) const {
    const AnimatorState& s = active_->states[index];
    if (s.clip) {
        sampleClip(active_->clips[*s.clip], time, weight, pose);
        return;
    }
    if (s.motions.empty()) return;
    // The loader sets blendParameter whenever it fills motions, and sorts the motions by threshold
    // as the search below expects.
    float v = values_[*s.blendParameter];
    const auto& m = s.motions;
    if (v <= m.front().threshold || m.size() == 1) {
        sampleClip(active_->clips[m.front().clip], time, weight, pose);
        return;
    }
    if (v >= m.back().threshold) {
        sampleClip(active_->clips[m.back().clip], time, weight, pose);
        return;
    }
    for (size_t i = 0; i + 1 < m.size(); ++i) {
        if (v > m[i + 1].threshold) continue;
        float span = m[i + 1].threshold - m[i].threshold;
        // Between thresholds 1 and 3 a value of 1.5 gives f = 0.25, so the lower clip gets 0.75 of
        // the weight and the upper one 0.25.
        float f = span > 0 ? (v - m[i].threshold) / span : 1;
        sampleClip(active_->clips[m[i].clip], time, weight * (1 - f), pose);
        sampleClip(active_->clips[m[i + 1].clip], time, weight * f, pose);
        return;
    }
}

// Mixes one clip into the pose as a running weighted average, so the weights need no normalising
// afterwards. A property driven by only one of the mixed clips is applied in full, not faded. For
// on and off an equal weight goes to the clip sampled later.
void Animator::sampleClip(const AnimationClip& clip, float stateTime, float weight, std::vector<PoseValue>& pose) const {
    if (weight <= 0) return;
    float t = clip.localTime(stateTime);
    for (const auto& curve : clip.curves) {
        PoseValue& p = pose[curve.binding];
        AnimatedProperty prop = active_->bindings[curve.binding].property;
        float total = p.weight + weight;
        // A value of 10 at weight 0.6 followed by 20 at weight 0.4 gives f = 0.4 and a mix of 14.
        float f = weight / total;
        if (prop == AnimatedProperty::Rotation) {
            Quat q = math::fromEuler(curve.sample(t));
            p.rotation = p.weight == 0 ? q : math::slerp(p.rotation, q, f);
        } else if (prop == AnimatedProperty::Active) {
            // On and off do not blend: the heavier side decides.
            if (weight >= p.weight) p.value = curve.stepAt(t).value;
        } else {
            Vec3 v = curve.sample(t);
            p.value = p.weight == 0 ? v : p.value + (v - p.value) * f;
        }
        p.weight = total;
    }
}

void Animator::applyPose(const std::vector<PoseValue>& pose) {
    for (size_t i = 0; i < pose.size(); ++i) {
        if (pose[i].weight <= 0) continue;
        if (!targetResolved_[i]) {
            // Marked before the search, so a missing child is looked up and warned about once per
            // prepared controller, not in every frame.
            targetResolved_[i] = true;
            const std::string& path = active_->bindings[i].path;
            Transform* t = path.empty() ? &transform() : transform().find(path);
            if (t) targets_[i].reset(&t->gameObject());
            else logWarning("Animator on '" + gameObject().path() + "': no child '" + path + "' to animate");
        }
        // Empty when the child was not found or the object has since been destroyed.
        GameObject* g = targets_[i].get();
        if (!g) continue;
        switch (active_->bindings[i].property) {
            case AnimatedProperty::Position: g->transform().setLocalPosition(pose[i].value); break;
            case AnimatedProperty::Rotation: g->transform().setLocalRotation(pose[i].rotation); break;
            case AnimatedProperty::Scale: g->transform().setLocalScale(pose[i].value); break;
            case AnimatedProperty::Active: {
                bool on = pose[i].value.x >= 0.5f;
                // Switching only on a change keeps the activation from being repeated in each
                // frame.
                if (g->activeSelf() != on) g->setActive(on);
                break;
            }
            case AnimatedProperty::Alpha:
                if (auto* r = g->getComponent<MeshRenderer>()) r->color.a = pose[i].value.x;
                break;
        }
    }
}
