// A marker on the first-run help objects of the interface; it does nothing
// itself.
#pragma once

#include "platform/core/Component.h"

template <class T>
class TypeBuilder;

class TutorialManager : public Component {
public:
    static void Describe(TypeBuilder<TutorialManager>&) {}
};
