/*
 * Requests a black fade held for 0.2 seconds, then loads the scene whether or not a fader service
 * exists.
 */
#include "game/level/SceneFade.h"

#include "platform/core/Engine.h"
#include "platform/ui/ScreenFader.h"

void fadeToScene(Engine& engine, const std::string& scene) {
    if (auto* fader = engine.services().find<ScreenFader>()) {
        FadeRequest request;
        request.color = Color(0, 0, 0, 1);
        request.fadedDelay = 0.2f;
        fader->fade(request);
    }
    engine.scenes().loadScene(scene);
}
