// A button: a click or a submit while selected runs its on-click listener list.
#pragma once

#include "platform/assets/Event.h"
#include "platform/ui/Selectable.h"

class Button : public Selectable {
public:
    Event onClick;

    void onSubmit() override;
    static void Describe(TypeBuilder<Button>& t);
};
