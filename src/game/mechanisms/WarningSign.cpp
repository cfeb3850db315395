/*
 * Blinks a sign through a routine that sleeps between switches, where each Show raises a run
 * number and a routine that wakes to a newer number ends without touching the sign.
 */
#include "game/mechanisms/WarningSign.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Brambel::Core::Plataforms {

void WarningSign::Show() {
    if (!sign.get()) {
        logError("WarningSign '" + gameObject().name() + "': no sign to show");
        return;
    }
    showing_ = true;
    sign->setActive(true);
    startRoutine(Blink(++run_));
}

Routine WarningSign::Blink(uint64_t run) {
    // On for the first half of each blink, off for the second: the first lights at once.
    int n = std::max(1, blinks);
    float half = std::max(0.0f, seconds) / static_cast<float>(2 * n);
    for (int i = 0; i < 2 * n; ++i) {
        co_await WaitForSeconds(half);
        if (run != run_) co_return;
        // With 3 blinks in 0.45 seconds, half is 0.075 and the steps give off, on, off, on, off,
        // off; the second condition keeps the last step dark.
        if (GameObject* s = sign.get()) s->setActive(i % 2 == 1 && i + 1 < 2 * n);
    }
    showing_ = false;
}

void WarningSign::Describe(TypeBuilder<WarningSign>& t) {
    t.field("sign", &WarningSign::sign)
        .field("seconds", &WarningSign::seconds, 0.f, 5.f)
        .field("blinks", &WarningSign::blinks, 1, 10)
        .operation("Show", &WarningSign::Show);
}

}  // namespace Brambel::Core::Plataforms
