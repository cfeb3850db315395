/*
 * Each physics step eases the rotation towards the target, then keeps only its yaw, so pitch and
 * roll end at zero.
 */
#include "game/mechanisms/Tracker.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace Brambel::Core::Plataforms {

void Tracker::OnPhysicsStep() {
    if (!target) target.reset(engine().findWithTag("Player"));
    GameObject* aim = target.get();
    if (!aim) return;
    Transform& self = transform();
    Vec3 toTarget = aim->transform().position() - self.position();
    // A target at the same position gives no direction to look along.
    if (glm::length(toTarget) < 1e-6f) return;
    Quat look = math::lookRotation(toTarget, Vec3(0, 1, 0));
    float dt = engine().time().deltaTime();
    self.setRotation(math::slerp(self.rotation(), look, math::clamp01(2 * dt)));
    float heading = self.eulerAngles().y;
    // With the window 20 to 180, a heading of 90 is stored and used, while 200 or exactly 20 gives
    // way to lastangle.
    if (min < heading && heading <= max) lastangle = heading;
    else heading = lastangle;
    self.setEulerAngles(Vec3(0, heading, 0));
}

void Tracker::Describe(TypeBuilder<Tracker>& t) {
    t.field("target", &Tracker::target).field("min", &Tracker::min).field("max", &Tracker::max).field("lastangle", &Tracker::lastangle);
}

}  // namespace Brambel::Core::Plataforms
