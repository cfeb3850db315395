/*
 * Starts one ping-pong tween between the object's starting height and kTopY.
 */
#include "game/frontend/AnimationManager.h"

#include "platform/tween/Tweens.h"

void AnimationManager::OnStart() {
    TweenOptions bob;
    bob.ease = Ease::InOutBack;
    bob.pingPong = true;
    Tweens::of(engine()).moveY(gameObject(), kTopY, kSeconds, bob);
}
