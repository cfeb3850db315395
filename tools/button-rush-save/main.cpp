// button-rush-save: shows a save, settings or play-time file as JSON and writes one
// back from JSON (run it with no arguments for its usage).
#include "game/GameComponents.h"
#include "game/data/SaveTool.h"
#include "platform/app/GameDefinition.h"
#include "platform/storage/DataFolder.h"

#include <iostream>

int main(int argc, char** argv) {
    return runSaveTool({argv + 1, argv + argc}, std::cin, std::cout, std::cerr,
                       [] { return DataFolder::resolve(buttonRushGame().dataFolder).file("save.dat"); });
}
