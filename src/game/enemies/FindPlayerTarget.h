// Gives the enemy components on its object their player when the scene could not: in a
// level the character is made from the chosen skin on the level's first frame, after the
// scene was written, so the enemies' `target` / `Player` fields are found by the tag
// "Player" instead. Fields the scene did set are left alone.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"

class FindPlayerTarget : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

    static void Describe(TypeBuilder<FindPlayerTarget>& t);

private:
    // True once every enemy component here has its player.
    bool assign();
};
