// What a player who cannot hear a mechanism's warning sees instead: `Show` (wired beside
// the sound's own Play, so both answer the same cue) lights `sign` and blinks it
// `blinks` times over `seconds` of game time, then puts it out again.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Brambel::Core::Plataforms {

class WarningSign : public Component {
public:
    Ref<GameObject> sign;
    float seconds = 0.45f;
    int blinks = 3;

    void Show();
    // True from Show until the blinking ends (the sign itself is dark between blinks).
    bool showing() const { return showing_; }

    static void Describe(TypeBuilder<WarningSign>& t);

private:
    Routine Blink(uint64_t run);
    bool showing_ = false;
    uint64_t run_ = 0;  // a new Show restarts the blinking
};

}  // namespace Brambel::Core::Plataforms
