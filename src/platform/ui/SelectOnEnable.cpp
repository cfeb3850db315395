/*
 * Selects the owning object on each enable; without a current event system nothing happens.
 */
#include "platform/ui/SelectOnEnable.h"

#include "platform/ui/EventSystem.h"

void SelectOnEnable::OnEnable() {
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(&gameObject());
}
