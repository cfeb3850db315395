// An entrance animation that plays every time its object is shown: a scale-up from
// nothing, or a slide from one position to another (an interface rectangle's anchored
// position, or a scene object's world position).
#pragma once

#include "platform/assets/EnumNames.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

class AnimationAppear : public Component {
public:
    enum class AnimationType { Scale = 0, MoveTo = 1 };
    enum class ComponentAnimationType { UI = 0, SceneObject = 1 };

    AnimationType animationType = AnimationType::Scale;
    ComponentAnimationType ComponentType = ComponentAnimationType::UI;
    Ease easeType = Ease::Linear;
    float timeAnimation = 0.5f;
    float delay = 0;
    Vec3 MoveFrom{0};
    Vec3 MoveTo{0};
    // Real time: plays while the game is paused too.
    bool ignoreTimeScale = false;

    void OnEnable() override;
    void PlayAnimation();

    static void Describe(TypeBuilder<AnimationAppear>& t);
};

template <>
struct EnumNames<AnimationAppear::AnimationType> {
    static constexpr std::pair<AnimationAppear::AnimationType, const char*> values[] = {{AnimationAppear::AnimationType::Scale, "Scale"},
                                                                                        {AnimationAppear::AnimationType::MoveTo, "MoveTo"}};
};
template <>
struct EnumNames<AnimationAppear::ComponentAnimationType> {
    static constexpr std::pair<AnimationAppear::ComponentAnimationType, const char*> values[] = {
        {AnimationAppear::ComponentAnimationType::UI, "UI"}, {AnimationAppear::ComponentAnimationType::SceneObject, "SceneObject"}};
};
