// Writes the level's clock ("01:05") into the text label on its object every frame, so
// the completion panel can show the level's time as its result.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"

class LevelClockLabel : public Component {
public:
    void OnUpdate() override;
    static void Describe(TypeBuilder<LevelClockLabel>&) {}
};
