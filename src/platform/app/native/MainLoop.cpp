/*
 * Calls the frame function back to back until it returns false.
 */
#include "platform/app/MainLoop.h"

void runMainLoop(std::function<bool()> frame) {
    while (frame()) {
    }
}
