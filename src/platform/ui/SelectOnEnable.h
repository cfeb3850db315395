// Gives its own widget the selection whenever it is enabled, so a screen can be
// driven by keyboard or gamepad from its first frame.
#pragma once

#include "platform/core/Component.h"

template <class T>
class TypeBuilder;

class SelectOnEnable : public Component {
public:
    void OnEnable() override;
    static void Describe(TypeBuilder<SelectOnEnable>&) {}
};
