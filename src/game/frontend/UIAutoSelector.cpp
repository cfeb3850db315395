/*
 * Each enabling starts a coroutine that waits timeToWait on the clock waitMode chooses, then moves
 * the event system's selection to this object.
 */
#include "game/frontend/UIAutoSelector.h"

#include "platform/assets/TypeBuilder.h"
#include "platform/ui/EventSystem.h"

void UIAutoSelector::OnEnable() { startRoutine(WaitToSet(timeToWait)); }

Routine UIAutoSelector::WaitToSet(float time) {
    if (waitMode == WaitMode::Realtime) co_await WaitForSecondsRealtime(time);
    else co_await WaitForSeconds(time);
    // With no current event system, the wait ends without selecting anything.
    if (EventSystem* events = EventSystem::current()) {
        // Clearing first makes the highlight show also when the button already held
        // it.
        events->SetSelectedGameObject(nullptr);
        events->SetSelectedGameObject(&gameObject());
    }
}

void UIAutoSelector::Describe(TypeBuilder<UIAutoSelector>& t) {
    t.field("timeToWait", &UIAutoSelector::timeToWait).field("waitMode", &UIAutoSelector::waitMode);
}
