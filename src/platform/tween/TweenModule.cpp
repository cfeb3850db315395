/*
 * Returns the Tweens service already registered, or creates one and adds it to the engine's
 * systems.
 */
#include "platform/tween/TweenModule.h"

#include "platform/core/Engine.h"
#include "platform/tween/Tweens.h"

Tweens& installTween(Engine& engine) {
    if (Tweens* existing = engine.services().find<Tweens>()) return *existing;
    Tweens& tweens = engine.services().emplace<Tweens>(engine);
    engine.addSystem(tweens);
    return tweens;
}
