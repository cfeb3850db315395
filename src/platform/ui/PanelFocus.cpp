/*
 * Requests focus for its panel when enabled and gives it up when disabled, doing nothing while no
 * EventSystem is installed.
 */
#include "platform/ui/PanelFocus.h"

#include "platform/assets/TypeBuilder.h"
#include "platform/ui/EventSystem.h"

void PanelFocus::OnEnable() {
    if (EventSystem* events = EventSystem::current()) events->focusFirstControl(gameObject(), firstSelected.get());
}

void PanelFocus::OnDisable() {
    if (EventSystem* events = EventSystem::current()) events->panelClosed(gameObject());
}

void PanelFocus::Describe(TypeBuilder<PanelFocus>& t) { t.field("firstSelected", &PanelFocus::firstSelected); }
