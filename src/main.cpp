// Button Rush: the engine's application running the game.
#include "game/GameComponents.h"
#include "platform/app/Application.h"

int main(int argc, char** argv) { return runApplication(argc, argv, buttonRushGame()); }
