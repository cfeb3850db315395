// The animation phase of the frame: advances every active, enabled Animator by the
// frame's game time.
#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

#include <vector>

class Animator;
class Engine;

class AnimationSystem : public EngineSystem {
public:
    explicit AnimationSystem(Engine& engine) : engine_(engine) {}
    ~AnimationSystem() override;

    void add(Animator& animator);
    void update(float dt);
    void animation(Engine& engine) override;
    size_t count() const { return animators_.size(); }

private:
    Engine& engine_;
    std::vector<Ref<Animator>> animators_;
};
