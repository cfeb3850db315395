/*
 * Compares the character's state with the previous frame's to decide what the emitter releases.
 * OnStart records the starting position, so the first update doesn't read it as a leap. Without a
 * character nothing runs.
 */
#include "game/player/FootDust.h"

#include "game/player/SimpleCharacterControl.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/particles/ParticleEmitter.h"

void FootDust::OnStart() {
    character_ = gameObject().getComponent<SimpleCharacterControl>();
    lastPosition_ = transform().position();
    wasGrounded_ = character_ ? character_->m_isGrounded : true;
}

void FootDust::OnUpdate() {
    float dt = engine().time().deltaTime();
    if (dt <= 0 || !character_) return;
    ParticleEmitter* emitter = dust.get();
    // A character without Life counts as off the ground, so its running dust stops.
    bool grounded = character_->m_isGrounded && character_->Life;
    Vec3 here = transform().position();
    Vec3 moved = here - lastPosition_;
    lastPosition_ = here;
    float groundSpeed = glm::length(Vec3(moved.x, 0, moved.z)) / dt;

    if (!grounded) airTime_ += dt;
    if (grounded && !wasGrounded_) {
        if (airTime_ >= minAirTime && emitter) emitter->Emit(landingBurst);
        // Cleared after a short hop too, so brief hops don't add up to a puff.
        airTime_ = 0;
    }
    wasGrounded_ = grounded;

    if (grounded && groundSpeed >= runSpeed && emitter) {
        owed_ += runRate * dt;
        int n = static_cast<int>(owed_);
        // The fraction is carried over: 12 a second at 60 frames is 0.2 a frame, so one particle
        // leaves about every fifth frame.
        owed_ -= static_cast<float>(n);
        emitter->Emit(n);
    } else {
        owed_ = 0;
    }
}

void FootDust::Describe(TypeBuilder<FootDust>& t) {
    t.field("dust", &FootDust::dust)
        .field("landingBurst", &FootDust::landingBurst, 0, ParticleEmitter::kMaxCapacity)
        .field("minAirTime", &FootDust::minAirTime, 0.f, 10.f)
        .field("runRate", &FootDust::runRate, 0.f, 500.f)
        .field("runSpeed", &FootDust::runSpeed, 0.f, 100.f);
}
