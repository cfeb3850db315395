/*
 * Starts one coroutine at the object's start, which waits `seconds` on the clock realTime chooses
 * and then invokes the listeners once.
 */
#include "game/frontend/TimedEvent.h"

#include "platform/assets/TypeBuilder.h"

void TimedEvent::OnStart() { startRoutine(Wait()); }

Routine TimedEvent::Wait() {
    if (realTime) co_await WaitForSecondsRealtime(seconds);
    else co_await WaitForSeconds(seconds);
    onElapsed.Invoke();
}

void TimedEvent::Describe(TypeBuilder<TimedEvent>& t) {
    t.field("seconds", &TimedEvent::seconds).field("realTime", &TimedEvent::realTime).field("onElapsed", &TimedEvent::onElapsed);
}
