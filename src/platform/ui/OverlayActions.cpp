/*
 * Hands the fields of a component to the engine's shared Toast or ScreenFader, and registers the
 * operations by name so that listeners can call them.
 */
#include "platform/ui/OverlayActions.h"

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Engine.h"

void ToastAction::Show() { ShowText(text); }

// There is one shared toast, so this replaces a message that is still showing.
void ToastAction::ShowText(std::string message) { Toast::current().show(message, duration, color, position); }

void ToastAction::Describe(TypeBuilder<ToastAction>& t) {
    t.field("text", &ToastAction::text)
        .field("duration", &ToastAction::duration)
        .field("color", &ToastAction::color)
        .field("position", &ToastAction::position)
        .operation("Show", &ToastAction::Show)
        .operation("ShowText", &ToastAction::ShowText);
}

void FadeAction::Fade() {
    // A second press while covering would restart the fade from black; let it finish.
    if (ScreenFader::current().busy()) return;
    // The fader keeps its own copy of the request, so changing these fields later does not alter a
    // running fade.
    ScreenFader::current().fade({.color = color, .duration = duration, .fadedDelay = fadedDelay, .scene = scene});
}

void FadeAction::Describe(TypeBuilder<FadeAction>& t) {
    t.field("color", &FadeAction::color)
        .field("duration", &FadeAction::duration)
        .field("fadedDelay", &FadeAction::fadedDelay)
        .field("scene", &FadeAction::scene)
        .operation("Fade", &FadeAction::Fade);
}
