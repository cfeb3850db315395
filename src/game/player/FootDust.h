// Dust at the character's feet: a puff when it lands after a real time in the air, and a
// trickle while it runs on the ground. It watches the character's grounded state and its
// speed over the ground and drives a particle emitter; it changes nothing of the play.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class ParticleEmitter;
class SimpleCharacterControl;

class FootDust : public Component {
public:
    Ref<ParticleEmitter> dust;
    // Particles of the landing puff.
    int landingBurst = 10;
    // Seconds in the air before a landing puffs (a step down does not).
    float minAirTime = 0.2f;
    // Particles a second while running at or above runSpeed (metres a second over the ground).
    float runRate = 12;
    float runSpeed = 2.5f;

    void OnStart() override;
    void OnUpdate() override;

    static void Describe(TypeBuilder<FootDust>& t);

private:
    SimpleCharacterControl* character_ = nullptr;
    bool wasGrounded_ = true;
    float airTime_ = 0;
    Vec3 lastPosition_{0};
    float owed_ = 0;
};
