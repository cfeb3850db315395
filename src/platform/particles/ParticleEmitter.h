// A particle emitter: a component whose fields (set by scene and template files) say how
// many particles start (a rate while playing, a burst at Play), how they move, grow, fade
// and look, and whether they live in the world or follow the emitter. Its particles are
// pooled (capacity fixed when it starts), age in game time (so they stop while the time
// scale is 0) and are drawn as camera-facing quads, one draw per emitter.
//
//   {"type": "ParticleEmitter", "capacity": 24, "rate": 0, "burst": 12, "life": 0.5,
//    "speed": 2, "spread": 60, "gravity": 3, "sizeStart": 0.2, "sizeEnd": 0.05,
//    "texture": "textures/particles/spark.png", "blend": "Additive", "looping": false}
//
// Operations for listener lists: Play, Stop, Clear, EmitBurst, Emit (a count).
#pragma once

#include "platform/assets/AssetRef.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/particles/ParticlePool.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/render/WorldSprites.h"

template <>
struct EnumNames<EmitterShape> {
    static constexpr std::pair<EmitterShape, const char*> values[] = {
        {EmitterShape::Point, "Point"}, {EmitterShape::Sphere, "Sphere"}, {EmitterShape::Circle, "Circle"}, {EmitterShape::Box, "Box"}};
};

// The particle's own rules (life, speed, shape, size and colour over life...) are the
// ParticleSettings it derives from, each a field of its own.
class ParticleEmitter : public Component, public SpriteSource, public ParticleSettings {
public:
    static constexpr int kMaxCapacity = 4096;

    int capacity = 64;
    float rate = 10;      // particles a second while playing
    int burst = 0;        // particles at once when it starts playing (and at EmitBurst)
    bool looping = true;  // else it plays for `duration` and stops
    float duration = 1;
    bool playOnStart = true;
    bool worldSpace = true;  // false: the particles move with the emitter
    // The emitter stands at its own local position and rotation in the main camera's
    // frame instead of its parent's: an effect before the view (the finish's confetti).
    bool followCamera = false;
    int seed = 1;
    AssetRef<Texture> texture;
    BlendMode blend = BlendMode::Alpha;
    std::vector<Color> palette;

    void Play();
    // No more particles start; the live ones finish their lives.
    void Stop();
    // Every live particle goes.
    void Clear();
    void EmitBurst() { Emit(burst); }
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    int particleCount() const { return pool_.count(); }
    int poolCapacity() const { return pool_.capacity(); }
    const ParticlePool& pool() const { return pool_; }

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    bool spriteBounds(Bounds& out) const override;
    void appendSprites(const SpriteView& view, std::vector<SpriteVertex>& out) const override;
    std::shared_ptr<const Texture> spriteTexture() const override { return texture.asset; }
    BlendMode spriteBlend() const override { return blend; }

    static void Describe(TypeBuilder<ParticleEmitter>& t);

private:
    void ensurePool();
    // The emitter's frame: where it is (as drawn this frame, or as the game has it).
    Mat4 frame(bool drawn) const;
    // With followCamera and a main camera: the emitter's place and turn in its frame.
    bool cameraPose(bool drawn, Vec3& at, Quat& turn) const;
    const ParticleSettings& current();
    ParticlePool pool_;
    ParticleRandom random_;
    bool pooled_ = false;
    bool playing_ = false;
    float playedFor_ = 0;
    float owed_ = 0;  // particles of the rate not yet started
};
