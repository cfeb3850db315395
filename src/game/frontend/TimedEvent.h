// Runs its listener list once, a set time after its first frame (the boot
// scene's logo hands over to the loading this way).
#pragma once

#include "platform/assets/Event.h"
#include "platform/core/Component.h"

template <class T>
class TypeBuilder;

class TimedEvent : public Component {
public:
    float seconds = 1;
    bool realTime = false;
    Event onElapsed;

    void OnStart() override;

    static void Describe(TypeBuilder<TimedEvent>& t);

private:
    Routine Wait();
};
