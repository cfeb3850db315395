/*
 * Keeps weak references to the animators that add themselves on waking and advances them in the
 * animation phase, dropping dead references first.
 */
#include "platform/anim/AnimationSystem.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"

AnimationSystem::~AnimationSystem() { engine_.removeSystem(*this); }

void AnimationSystem::add(Animator& a) { animators_.emplace_back(&a); }

void AnimationSystem::update(float dt) {
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
    // Posing may switch objects on, which wakes new animators: walk a copy.
    auto list = animators_;
    for (auto& ref : list) {
        Animator* a = ref.get();
        // Checked for each one at its turn, because an animator posed earlier in this pass may
        // have switched this one off.
        if (!a || !a->isActiveAndEnabled() || a->destroyRequested()) continue;
        engine_.invokeHook(*a, "animation", [&] { a->advance(dt); });
    }
}

void AnimationSystem::animation(Engine& engine) { update(engine.time().deltaTime()); }
