// Who drives the frames, the one place where the platforms differ in it: natively a plain
// loop; in a browser the page's frame callback (requestAnimationFrame), one frame a call,
// since a page that never returns to the browser never shows a picture.
#pragma once

#include <functional>

// Calls `frame` until it returns false, then drops it (with whatever it holds). Natively
// this returns once the frames are over; in a browser it returns at once and the frames
// run later, one per frame the browser shows, the page staying alive after main returns.
void runMainLoop(std::function<bool()> frame);
