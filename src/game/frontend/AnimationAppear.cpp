#include "game/frontend/AnimationAppear.h"

#include "platform/assets/TypeBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

void AnimationAppear::OnEnable() { PlayAnimation(); }

void AnimationAppear::PlayAnimation() {
  Tweens &tweens = Tweens::of(engine());
  TweenOptions eased;
  eased.ease = easeType;
  eased.delay = delay;
  eased.realTime = ignoreTimeScale;

  if (animationType == AnimationType::Scale) {
    transform().setLocalScale(Vec3(0));
    tweens.scale(gameObject(), Vec3(1), timeAnimation, eased);
    return;
  }
  if (animationType != AnimationType::MoveTo)
    return;

  if (ComponentType == ComponentAnimationType::UI) {
    // Without a rectangle there is nothing to place; the tween call says so.
    if (auto *rect = gameObject().getComponent<RectTransform>())
      rect->anchoredPosition = Vec2(MoveFrom);
    tweens.moveAnchored(gameObject(), Vec2(MoveTo), timeAnimation, eased);
  } else if (ComponentType == ComponentAnimationType::SceneObject) {
    TweenOptions jump;
    jump.realTime = ignoreTimeScale;
    tweens.move(gameObject(), MoveFrom, 0, jump);
    tweens.move(gameObject(), MoveTo, timeAnimation, eased);
  }
}

void AnimationAppear::Describe(TypeBuilder<AnimationAppear> &t) {
  t.field("animationType", &AnimationAppear::animationType)
      .field("ComponentType", &AnimationAppear::ComponentType)
      .field("easeType", &AnimationAppear::easeType)
      .field("timeAnimation", &AnimationAppear::timeAnimation)
      .field("delay", &AnimationAppear::delay)
      .field("MoveFrom", &AnimationAppear::MoveFrom)
      .field("MoveTo", &AnimationAppear::MoveTo)
      .field("ignoreTimeScale", &AnimationAppear::ignoreTimeScale)
      .operation("PlayAnimation", &AnimationAppear::PlayAnimation);
}
