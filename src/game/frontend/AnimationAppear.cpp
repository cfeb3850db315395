/*
 * Puts the object in its starting state and then hands the way to the final state to the tween
 * service, again on each enable. PlayAnimation is also registered as an operation, so it can be
 * replayed without hiding the object.
 */
#include "game/frontend/AnimationAppear.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

void AnimationAppear::OnEnable() { PlayAnimation(); }

void AnimationAppear::PlayAnimation() {
    Tweens& tweens = Tweens::of(engine());
    TweenOptions play;
    play.ease = easeType;
    play.delay = delay;
    play.realTime = ignoreTimeScale;
    GameObject& self = gameObject();
    if (animationType == AnimationType::Scale) {
        // Applied at once rather than by the tween, so the object is already invisible while the
        // delay runs.
        self.transform().setLocalScale(Vec3(0));
        tweens.scale(self, Vec3(1), timeAnimation, std::move(play));
    } else if (animationType == AnimationType::MoveTo && ComponentType == ComponentAnimationType::UI) {
        auto* rt = self.getComponent<RectTransform>();
        if (!rt) return;  // nothing to slide
        // The slide happens in the rectangle's plane; the z of both positions is dropped.
        rt->anchoredPosition = Vec2(MoveFrom);
        tweens.moveAnchored(self, Vec2(MoveTo), timeAnimation, std::move(play));
    } else if (animationType == AnimationType::MoveTo && ComponentType == ComponentAnimationType::SceneObject) {
        // The jump needs options of its own: with those of the slide it would wait for the delay
        // and leave the object at its old place until then.
        TweenOptions jump;
        jump.realTime = ignoreTimeScale;
        tweens.move(self, MoveFrom, 0, std::move(jump));
        tweens.move(self, MoveTo, timeAnimation, std::move(play));
    }
}

void AnimationAppear::Describe(TypeBuilder<AnimationAppear>& t) {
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
