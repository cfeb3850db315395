#include "game/GameComponents.h"

#include "platform/assets/ComponentRegistry.h"

namespace {
void registerGameComponents(ComponentRegistry&) {
    // Game components register here as they are built.
}
}  // namespace

GameDefinition buttonRushGame() {
    GameDefinition game;
    game.registerComponents = registerGameComponents;
    return game;
}
