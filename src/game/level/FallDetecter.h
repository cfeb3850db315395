// The volume below a level: the player falling in ends the run with the game-over
// panel (the clock keeps running); an enemy falling in is removed a little later.
#pragma once

#include "platform/assets/Event.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"

class FallDetecter : public Component {
public:
    Event onFall;

    // How long a fallen enemy lives on below the level.
    static constexpr float kEnemyLifetime = 7;

    void OnTriggerEnter(Collider& other) override;

    static void Describe(TypeBuilder<FallDetecter>& t);

private:
    void PlayerFell(GameObject& player);
};
