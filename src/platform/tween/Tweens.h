// The tweening service: changes one property of a scene object from its current
// value (or a given start) to a target over a duration. Tweens advance in the
// engine's tweens() phase, after the frame hooks; a tween ends with its object.
// Several tweens on the same property run side by side (the newest writes last).
#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenOptions.h"

#include <cstdint>
#include <functional>
#include <vector>

class Engine;
class RectTransform;
class Tweens;

// A started tween; reads as not running once it has ended or was cancelled.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tweens* owner, uint64_t id) : owner_(owner), id_(id) {}
    bool running() const;
    void cancel();
    uint64_t id() const { return id_; }

private:
    Tweens* owner_ = nullptr;
    uint64_t id_ = 0;
};

enum class TweenProperty {
    Position,    // world position
    PositionOf,  // world position towards another object's (followed while it moves)
    LocalPosition,
    LocalX,
    WorldY,
    Scale,             // local scale
    ScaleZ,            // local scale along z
    Rotation,          // world Euler angles, degrees
    AnchoredPosition,  // an interface rectangle's anchored position
    Value,             // a float handed to a callback
};

class Tweens : public EngineSystem {
public:
    explicit Tweens(Engine& engine) : engine_(engine) {}
    ~Tweens() override;

    // The engine's service; throws when the module is not installed.
    static Tweens& of(Engine& engine);
    static Tweens& current();

    TweenHandle move(GameObject& o, const Vec3& worldTarget, float duration, TweenOptions opt = {});
    TweenHandle move(GameObject& o, GameObject& target, float duration, TweenOptions opt = {});
    TweenHandle moveLocal(GameObject& o, const Vec3& localTarget, float duration, TweenOptions opt = {});
    TweenHandle moveLocalX(GameObject& o, float x, float duration, TweenOptions opt = {});
    TweenHandle moveY(GameObject& o, float worldY, float duration, TweenOptions opt = {});
    TweenHandle scale(GameObject& o, const Vec3& target, float duration, TweenOptions opt = {});
    TweenHandle scaleZ(GameObject& o, float z, float duration, TweenOptions opt = {});
    TweenHandle rotate(GameObject& o, const Vec3& eulerDegrees, float duration, TweenOptions opt = {});
    // The object needs a RectTransform; without one the call is a warning and nothing.
    TweenHandle moveAnchored(GameObject& o, const Vec2& target, float duration, TweenOptions opt = {});
    // A number from `from` to `to`, handed to `set` every frame; ends with `owner`.
    TweenHandle value(GameObject& owner, float from, float to, float duration, std::function<void(float)> set, TweenOptions opt = {});

    void cancel(uint64_t id);
    // Ends every tween of the object; completions are not called.
    void cancelAll(GameObject& o);
    bool isTweening(const GameObject& o) const;
    bool running(uint64_t id) const;
    size_t runningCount() const;

    // Advances every tween: game-time tweens by `gameDelta`, real-time ones by `realDelta`.
    void update(float gameDelta, float realDelta);
    void tweens(Engine& engine) override;

private:
    struct Tween {
        uint64_t id = 0;
        Ref<GameObject> target;
        Ref<GameObject> follow;
        TweenProperty property = TweenProperty::Position;
        Vec3 from{0}, to{0};
        bool fromKnown = false;
        float duration = 0;
        float delayLeft = 0;
        float elapsed = 0;
        TweenOptions options;
        std::function<void(float)> setValue;
        bool done = false;
    };

    TweenHandle start(GameObject& o, TweenProperty p, const Vec3& to, float duration, TweenOptions opt,
                      std::function<void(float)> setValue = {}, GameObject* follow = nullptr);
    Vec3 read(const Tween& t) const;
    void write(Tween& t, const Vec3& v) const;
    // Applies the eased fraction; false when the object is gone.
    bool apply(Tween& t, float fraction);
    void complete(Tween& t);
    Tween* findTween(uint64_t id);
    const Tween* findTween(uint64_t id) const;

    Engine& engine_;
    std::vector<Tween> tweens_;
    std::vector<Tween> incoming_;  // started by completions during an update
    bool updating_ = false;
    uint64_t nextId_ = 1;
};
