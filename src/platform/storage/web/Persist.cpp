#include "platform/storage/Persist.h"

#include <emscripten.h>

// One copy to IndexedDB at a time: a write during a copy asks for one more after it, which
// takes everything written until then.
void persistWrites() {
    EM_ASM({
        var sync = Module.brSync || (Module.brSync = {running : false, again : false, done : 0});
        if (sync.running) {
            sync.again = true;
            return;
        }
        var run = function() {
            sync.running = true;
            sync.again = false;
            FS.syncfs(
                false, function(error) {
                    if (error) console.error("Button Rush: saving to IndexedDB failed", error);
                    else sync.done++;
                    sync.running = false;
                    if (sync.again) run();
                });
        };
        run();
    });
}
