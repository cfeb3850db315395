/*
 * Switches off each listed object that still resolves, keeping no state.
 */
#include "game/level/GameServices.h"

void GameServices::HideElements(const std::vector<Ref<GameObject>>& collection) {
    for (const Ref<GameObject>& element : collection)
        if (GameObject* g = element.get()) g->setActive(false);
}
