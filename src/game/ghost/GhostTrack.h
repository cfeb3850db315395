// A recorded run: the character's pose at every physics step, and its compact form.
// Positions are kept to the millimetre, the heading (the character turns about the
// vertical only) to 1/65536 of a turn, the animation as the grounded flag and the
// run speed to 1/64. Positions are coded as the change from where the last two steps
// predict, the heading and the animation as the change from the last step; a tag byte
// per step says which changes are not zero and only those follow, as zig-zag varints
// (standing still costs a byte a step, a steady run a few).
#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

struct GhostPose {
    Vec3 position{0};
    float yawDegrees = 0;  // heading about +Y; 0 faces +Z
    bool grounded = true;
    float moveSpeed = 0;  // the animator's "MoveSpeed", 0 to 127/64
};

// One step's pose as stored: whole quanta.
struct GhostSample {
    std::int32_t x = 0, y = 0, z = 0;  // millimetres
    std::uint16_t yaw = 0;             // 1/65536 of a turn
    std::uint8_t anim = 0;             // bit 7 grounded, bits 0-6 moveSpeed * 64

    bool operator==(const GhostSample&) const = default;
};

class GhostFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace ghost {

constexpr float kPositionQuantum = 0.001f;
// Runs longer than this many steps (an hour) are not kept as ghosts.
constexpr std::uint32_t kMaxSteps = 3600u * 50u;

GhostSample quantize(const GhostPose& pose);
GhostPose dequantize(const GhostSample& sample);
// The heading of a rotation about +Y (the character's only turn).
float yawOf(const Quat& rotation);
Quat rotationOf(float yawDegrees);

std::vector<std::uint8_t> encodeSamples(std::span<const GhostSample> samples);
// Exactly `count` samples from all of `bytes`; throws GhostFormatError on a short,
// overlong or malformed stream.
std::vector<GhostSample> decodeSamples(std::span<const std::uint8_t> bytes, std::uint32_t count);

}  // namespace ghost
