// Installs the tweening service into an engine.
#pragma once

class Engine;
class Tweens;

// Adds the Tweens service and its frame phase; calling it twice keeps the first.
Tweens& installTween(Engine& engine);
