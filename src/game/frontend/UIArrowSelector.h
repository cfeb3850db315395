// A marker on the arrows beside a selected menu entry; it does nothing itself.
#pragma once

#include "platform/core/Component.h"

template <class T>
class TypeBuilder;

class UIArrowSelector : public Component {
public:
    static void Describe(TypeBuilder<UIArrowSelector>&) {}
};
