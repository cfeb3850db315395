// The on-screen control objects of a level, hidden together when the level ends.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <vector>

class TouchControlsGroup : public Component {
public:
    std::vector<Ref<GameObject>> controls;

    // Switches every control object off, in list order.
    void Hide();

    static void Describe(TypeBuilder<TouchControlsGroup>& t);
};
