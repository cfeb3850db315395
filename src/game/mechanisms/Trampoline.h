// The squash and stretch of a trampoline's pad: OnJumper flattens it along its
// local Z, SetNormal springs it back to its resting thickness.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"

namespace Brambel::Core::Plataforms {

class Trampoline : public Component {
public:
    static constexpr float kSquashedZ = 0.11f;
    static constexpr float kSquashSeconds = 0.1f;
    static constexpr float kNormalZ = 0.3333333f;
    static constexpr float kRecoverSeconds = 0.2f;
    static constexpr float kRecoverDelay = 0.1f;

    void OnJumper();
    void SetNormal();

    static void Describe(TypeBuilder<Trampoline>& t);
};

}  // namespace Brambel::Core::Plataforms
