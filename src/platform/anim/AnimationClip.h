// A keyframed clip: curves that move, turn, scale, fade or switch on and off the objects
// under an animated object, addressed by their path below it ("" is the object).
#pragma once

#include "platform/core/Math.h"

#include <string>
#include <vector>

// Alpha is the opacity of the object's MeshRenderer (its colour's alpha).
enum class AnimatedProperty { Position, Rotation, Scale, Active, Alpha };

// One animated value of the controller: which object, which property.
struct AnimationBinding {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
};

struct Keyframe {
    float time = 0;
    Vec3 value{0};  // position, scale, Euler degrees; active (>= 0.5 is on) and alpha use x
};

struct AnimationCurve {
    size_t binding = 0;
    std::vector<Keyframe> keys;  // sorted by time
    // Linear between keys; held before the first and after the last.
    Vec3 sample(float time) const;
    // The key in force at `time` (for on/off values that do not blend).
    const Keyframe& stepAt(float time) const;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationCurve> curves;
    // Clip-local time of a state time: wrapped when looping, held at the end otherwise.
    float localTime(float stateTime) const;
};
