/*
 * Two chained spring tweens change the pad's local Z scale: the end of the squash starts the
 * recovery, so one OnJumper call plays the whole bounce.
 */
#include "game/mechanisms/Trampoline.h"

#include "platform/core/Engine.h"
#include "platform/tween/Tweens.h"

namespace Brambel::Core::Plataforms {

void Trampoline::OnJumper() {
    TweenOptions squash;
    squash.ease = Ease::Spring;
    squash.caller = this;
    squash.onComplete = [this] { SetNormal(); };
    Tweens::of(engine()).scaleZ(gameObject(), kSquashedZ, kSquashSeconds, squash);
}

void Trampoline::SetNormal() {
    TweenOptions recover;
    recover.ease = Ease::Spring;
    // The pad stays flat for 0.1 s before it starts to rise.
    recover.delay = kRecoverDelay;
    Tweens::of(engine()).scaleZ(gameObject(), kNormalZ, kRecoverSeconds, recover);
}

void Trampoline::Describe(TypeBuilder<Trampoline>& t) {
    t.operation("OnJumper", &Trampoline::OnJumper).operation("SetNormal", &Trampoline::SetNormal);
}

}  // namespace Brambel::Core::Plataforms
