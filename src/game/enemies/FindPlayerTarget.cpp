#include "game/enemies/FindPlayerTarget.h"

#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyControllerV2.h"
#include "game/enemies/SimpleEnemyAIBehavior.h"
#include "platform/core/Engine.h"

bool FindPlayerTarget::assign() {
    GameObject* player = engine().findWithTag("Player");
    if (!player) return false;
    GameObject& self = gameObject();
    if (auto* c = self.getComponent<SimpleEnemyAIBehavior>(); c && !c->target) c->target = player;
    if (auto* c = self.getComponent<EnemyController>(); c && !c->Player) c->Player = player;
    if (auto* c = self.getComponent<EnemyControllerV2>(); c && !c->target) c->target = player;
    return true;
}

// The level makes its character in its own first-frame call; whichever runs first, the
// player is found then or on the first frame update.
void FindPlayerTarget::OnStart() {
    if (assign()) setEnabled(false);
}

void FindPlayerTarget::OnUpdate() {
    if (assign()) setEnabled(false);
}

void FindPlayerTarget::Describe(TypeBuilder<FindPlayerTarget>&) {}
