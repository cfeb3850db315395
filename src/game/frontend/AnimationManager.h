// Makes a decoration bob up and down for as long as it lives.
#pragma once

#include "platform/core/Component.h"

template <class T>
class TypeBuilder;

class AnimationManager : public Component {
public:
    // The top of the bob, in world y.
    static constexpr float kTopY = 2.65f;
    static constexpr float kSeconds = 1.0f;

    void OnStart() override;

    static void Describe(TypeBuilder<AnimationManager>&) {}
};
