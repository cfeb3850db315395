// Hides the interface objects meant for other platforms; the in-level menu and the
// hub call it on their first frame.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <vector>

class GameServices : public Component {
public:
    // Hides every object of the list, in order; empty entries are skipped.
    static void HideElements(const std::vector<Ref<GameObject>>& collection);

    static void Describe(TypeBuilder<GameServices>&) {}
};
