// Components that let a scene's listener lists show a toast or fade the screen (a
// button's onClick names the component and its operation).
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/ScreenFader.h"
#include "platform/ui/Toast.h"

template <class T>
class TypeBuilder;

class ToastAction : public Component {
public:
    std::string text = "Hello";
    float duration = 2;
    Color color = Color::white();
    ToastPosition position = ToastPosition::BottomRight;

    void Show();
    // Shows another text with this component's duration, colour and position.
    void ShowText(std::string message);
    static void Describe(TypeBuilder<ToastAction>& t);
};

class FadeAction : public Component {
public:
    Color color = Color::black();
    float duration = 0.5f;
    float fadedDelay = 0;
    std::string scene;  // empty: fade out and back in without loading

    void Fade();
    static void Describe(TypeBuilder<FadeAction>& t);
};
