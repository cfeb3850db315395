/*
 * Converts poses to whole-number samples and packs a run of samples into bytes and back. Rounding
 * happens only in quantize; encodeSamples and decodeSamples work on integers, so the packing
 * itself loses nothing. Both coders build the same predictions from the two samples before the
 * current one, and must change together or stored runs decode wrongly. The decoder checks its
 * input as it goes and throws GhostFormatError instead of returning part of a run.
 */
#include "game/ghost/GhostTrack.h"

#include <algorithm>
#include <cmath>

namespace ghost {

namespace {

// Rounds to the nearest quantum: 1.25 m becomes 1250. The clamp comes before the cast because
// converting a double outside the int32 range is undefined.
std::int32_t toQuanta(float metres) {
    double q = std::round(static_cast<double>(metres) / kPositionQuantum);
    // Far beyond any level: kept at the edge instead of overflowing.
    return static_cast<std::int32_t>(std::clamp(q, -1.0e9, 1.0e9));
}

// Folds the sign into bit 0 so that small changes of either sign become short varints: 0, -1, 1,
// -2 become 0, 1, 2, 3. The right shift spreads the sign bit over the whole word.
std::uint64_t zigzag(std::int64_t v) { return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63); }
std::int64_t unzigzag(std::uint64_t v) { return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1); }

// Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC 0x02.
// Zero would still take one byte, which is why the encoder leaves zero changes out.
void putVarint(std::vector<std::uint8_t>& out, std::uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(v | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(v));
}

// Walks the encoded bytes once, front to back, checking the end before each read. It only views
// the bytes, so they must outlive it.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint64_t varint() {
        std::uint64_t v = 0;
        // A 64-bit value needs at most ten groups of seven bits, at shifts 0 to 63; a tenth byte
        // that still asks for more is refused.
        for (int shift = 0; shift < 64; shift += 7) {
            if (at_ >= bytes_.size()) throw GhostFormatError("the steps end early");
            std::uint8_t b = bytes_[at_++];
            v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) return v;
        }
        throw GhostFormatError("a step holds an overlong number");
    }
    std::uint8_t byte() {
        if (at_ >= bytes_.size()) throw GhostFormatError("the steps end early");
        return bytes_[at_++];
    }
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// Checks the 64-bit sum before narrowing it. The limit lies inside the int32 range and is twice
// the clamp in toQuanta, so every quantized coordinate passes.
std::int32_t checkedCoordinate(std::int64_t v) {
    if (v < -2000000000LL || v > 2000000000LL) throw GhostFormatError("a step leaves the world");
    return static_cast<std::int32_t>(v);
}

}  // namespace

GhostSample quantize(const GhostPose& pose) {
    GhostSample s;
    s.x = toQuanta(pose.position.x);
    s.y = toQuanta(pose.position.y);
    s.z = toQuanta(pose.position.z);
    double turns = pose.yawDegrees / 360.0;
    // Brings any heading into one turn: -90 degrees is -0.25 turns, becomes 0.75 and is stored as
    // 49152.
    turns -= std::floor(turns);
    // Rounding just below a full turn can give 65536; the mask wraps that to 0, the same heading.
    s.yaw = static_cast<std::uint16_t>(static_cast<std::uint32_t>(std::lround(turns * 65536.0)) & 0xFFFFu);
    // The clamp keeps the speed within seven bits, clear of the grounded flag in bit 7. Speed 1.0
    // on the ground gives 64 | 0x80 = 192.
    long speed = std::lround(std::clamp(pose.moveSpeed, 0.0f, 127.0f / 64.0f) * 64.0f);
    s.anim = static_cast<std::uint8_t>((pose.grounded ? 0x80 : 0) | (speed & 0x7F));
    return s;
}

// Undoes quantize up to rounding. The heading comes back from 0 up to 360 degrees, so a recorded
// -90 returns as 270.
GhostPose dequantize(const GhostSample& s) {
    GhostPose p;
    p.position = Vec3(static_cast<float>(s.x * static_cast<double>(kPositionQuantum)),
                      static_cast<float>(s.y * static_cast<double>(kPositionQuantum)),
                      static_cast<float>(s.z * static_cast<double>(kPositionQuantum)));
    p.yawDegrees = static_cast<float>(s.yaw * (360.0 / 65536.0));
    p.grounded = (s.anim & 0x80) != 0;
    p.moveSpeed = static_cast<float>(s.anim & 0x7F) / 64.0f;
    return p;
}

float yawOf(const Quat& rotation) {
    Vec3 forward = rotation * Vec3(0, 0, 1);
    // A forward axis pointing straight up or down has no heading, so it counts as 0.
    if (forward.x * forward.x + forward.z * forward.z < 1e-12f) return 0;
    return glm::degrees(std::atan2(forward.x, forward.z));
}

Quat rotationOf(float yawDegrees) { return glm::angleAxis(glm::radians(yawDegrees), Vec3(0, 1, 0)); }

std::vector<std::uint8_t> encodeSamples(std::span<const GhostSample> samples) {
    std::vector<std::uint8_t> out;
    // Only a first guess at the size; the vector grows if steps need more.
    out.reserve(samples.size() * 3);
    GhostSample prev, prev2;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const GhostSample& s = samples[i];
        // Steps 0 and 1 predict from the origin and from standing still.
        auto predict = [&](std::int32_t a, std::int32_t b) -> std::int64_t {
            if (i == 0) return 0;
            if (i == 1) return a;
            // Carries the last movement on: after 1000 and 1100 the guess is 1200, so a real 1205
            // leaves a change of 5, stored as 10. The 2LL keeps the sum in 64 bits, where int32
            // could overflow.
            return 2LL * a - b;
        };
        // A tag byte says which of the five changes are not zero; only those follow.
        const std::uint64_t changes[5] = {
            zigzag(s.x - predict(prev.x, prev2.x)), zigzag(s.y - predict(prev.y, prev2.y)), zigzag(s.z - predict(prev.z, prev2.z)),
            zigzag(static_cast<std::int16_t>(static_cast<std::uint16_t>(s.yaw - prev.yaw))), static_cast<std::uint8_t>(s.anim ^ prev.anim)};
        std::uint8_t tag = 0;
        for (int k = 0; k < 5; ++k)
            if (changes[k]) tag |= static_cast<std::uint8_t>(1u << k);
        out.push_back(tag);
        for (int k = 0; k < 5; ++k)
            if (changes[k]) putVarint(out, changes[k]);
        // prev2 must take the old prev before prev is replaced; decodeSamples shifts its history
        // in the same order.
        prev2 = prev;
        prev = s;
    }
    return out;
}

// Rebuilds each sample by adding its changes to the encoder's predictions, so an error in one step
// would carry into those after it.
std::vector<GhostSample> decodeSamples(std::span<const std::uint8_t> bytes, std::uint32_t count) {
    if (count > kMaxSteps) throw GhostFormatError("the run is longer than any kept ghost");
    // Every step takes at least its tag byte: a count the bytes cannot hold is refused
    // before anything is reserved for it.
    if (count > bytes.size()) throw GhostFormatError("the steps end early");
    std::vector<GhostSample> out;
    out.reserve(count);
    Reader r(bytes);
    GhostSample prev, prev2;
    for (std::uint32_t i = 0; i < count; ++i) {
        auto predict = [&](std::int32_t a, std::int32_t b) -> std::int64_t {
            if (i == 0) return 0;
            if (i == 1) return a;
            return 2LL * a - b;
        };
        const std::uint8_t tag = r.byte();
        // Only bits 0 to 4 stand for a change; a higher bit would announce data this decoder
        // cannot read.
        if (tag & 0xE0) throw GhostFormatError("a step holds an unknown tag");
        std::uint64_t changes[5] = {};
        for (int k = 0; k < 5; ++k)
            if (tag & (1u << k)) changes[k] = r.varint();
        // No change may be larger than the world is wide (nor overflow the sums below).
        for (int k = 0; k < 3; ++k)
            if (changes[k] > (std::uint64_t{1} << 34)) throw GhostFormatError("a step leaves the world");
        GhostSample s;
        s.x = checkedCoordinate(predict(prev.x, prev2.x) + unzigzag(changes[0]));
        s.y = checkedCoordinate(predict(prev.y, prev2.y) + unzigzag(changes[1]));
        s.z = checkedCoordinate(predict(prev.z, prev2.z) + unzigzag(changes[2]));
        std::int64_t turn = unzigzag(changes[3]);
        // The encoder takes the heading change as a signed 16-bit number, the shorter way round:
        // from 65530 to 10 is +16, not -65520. The sum below wraps in 16 bits to match.
        if (turn < -32768 || turn > 32767) throw GhostFormatError("a step turns more than half a turn");
        s.yaw = static_cast<std::uint16_t>(prev.yaw + static_cast<std::uint16_t>(static_cast<std::int16_t>(turn)));
        if (changes[4] > 0xFF) throw GhostFormatError("a step holds an unknown animation");
        // The encoder stored the XOR with the last animation byte, so the same XOR restores it.
        s.anim = static_cast<std::uint8_t>(prev.anim ^ changes[4]);
        out.push_back(s);
        prev2 = prev;
        prev = s;
    }
    // Leftover bytes mean that the count and the stream disagree.
    if (!r.atEnd()) throw GhostFormatError("bytes follow the last step");
    return out;
}

}  // namespace ghost
