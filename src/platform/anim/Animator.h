// An animation state machine on a scene object: named parameters (bool, float, int,
// trigger) that the game sets, and the controller's states and transitions, which
// pose the object's children every frame in the engine's animation phase.
#pragma once

#include "platform/anim/AnimatorController.h"
#include "platform/assets/AssetRef.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <set>
#include <string>
#include <vector>

template <class T>
class TypeBuilder;

class Animator : public Component {
public:
    AssetRef<AnimatorController> controller;

    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;

    // Replaces the controller (parameters back to their defaults, default state).
    void setController(std::shared_ptr<AnimatorController> c);
    std::string currentStateName() const;
    bool isInState(std::string_view name) const { return currentStateName() == name; }
    bool isInTransition() const { return next_.has_value(); }
    // Seconds spent in the current state.
    float stateTime() const { return time_; }

    // Advances the machine by `dt` seconds and poses the bound objects.
    void advance(float dt);

    void OnWake() override;
    static void Describe(TypeBuilder<Animator>& t);

private:
    struct PoseValue {
        Vec3 value{0};
        Quat rotation{1, 0, 0, 0};
        float weight = 0;
    };
    bool ensureReady();
    std::optional<size_t> parameter(std::string_view name) const;
    bool conditionsHold(const AnimatorTransition& t) const;
    bool exitReached(const AnimatorTransition& t, float previousTime) const;
    void tryTransitions(float previousTime);
    void startTransition(const AnimatorTransition& t);
    void sampleState(size_t state, float time, float weight, std::vector<PoseValue>& pose) const;
    void sampleClip(const AnimationClip& clip, float stateTime, float weight, std::vector<PoseValue>& pose) const;
    void applyPose(const std::vector<PoseValue>& pose);

    const AnimatorController* active_ = nullptr;
    std::vector<float> values_;
    size_t state_ = 0;
    float time_ = 0;
    std::optional<size_t> next_;
    float nextTime_ = 0;
    float blendElapsed_ = 0;
    float blendDuration_ = 0;
    std::vector<Ref<GameObject>> targets_;
    std::vector<bool> targetResolved_;
    mutable std::set<std::string, std::less<>> warned_;
};
