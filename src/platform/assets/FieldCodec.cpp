/*
 * Turns JSON values into the basic field types and reports a value of the wrong kind through
 * ctx.fault at its JSON path. A read that refuses its value leaves `out` as it was, so the field
 * keeps what it held before. Vectors, rotations and list-form colours go through readFloats into a
 * local array, and the field is assigned only once the whole list has been accepted. Rotations
 * also have their write here, which turns the quaternion back into angles.
 */
#include "platform/assets/FieldCodec.h"

#include <cmath>
#include <limits>

namespace codec_detail {

// The phrases carry their own article so that callers can put them straight after "found ". Signed
// and unsigned integers read the same in a message.
std::string kindOf(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        default: return "a value of another kind";
    }
}

// Takes exactly n numbers. On false, the elements before the bad one are already in `out`, which
// is why callers pass a local array: [1, "a", 3] with n = 3 sets out[0], then faults at path/1.
bool readFloats(const Json& v, float* out, size_t n, LoadContext& ctx, const std::string& path, const char* what) {
    if (!v.is_array() || v.size() != n) {
        ctx.fault(path, std::string("expected ") + what + " (a list of " + std::to_string(n) + " numbers), found " +
                            (v.is_array() ? "a list of " + std::to_string(v.size()) : kindOf(v)));
        return false;
    }
    for (size_t i = 0; i < n; ++i) {
        // Integers pass this test too, so [1, 0, 0] is a valid vector.
        if (!v[i].is_number()) {
            ctx.fault(jsonPathJoin(path, i), "expected a number, found " + kindOf(v[i]));
            return false;
        }
        out[i] = v[i].get<float>();
    }
    return true;
}

}  // namespace codec_detail

using codec_detail::kindOf;

void FieldCodec<bool>::read(bool& out, const Json& v, LoadContext& ctx, const std::string& path) {
    if (v.is_boolean()) out = v.get<bool>();
    else ctx.fault(path, "expected a bool, found " + kindOf(v));
}

void FieldCodec<int>::read(int& out, const Json& v, LoadContext& ctx, const std::string& path) {
    // The test is on the JSON kind, not the value: 1.0 is a floating-point number and is refused.
    if (v.is_number_integer()) {
        // Taken at 64 bits so that the range check sees a value such as 3000000000 before it is
        // narrowed to int.
        auto i = v.get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
            ctx.fault(path, "integer out of range: " + v.dump());
            return;
        }
        out = static_cast<int>(i);
    } else {
        ctx.fault(path, "expected an integer, found " + kindOf(v));
    }
}

void FieldCodec<float>::read(float& out, const Json& v, LoadContext& ctx, const std::string& path) {
    if (v.is_number()) out = v.get<float>();
    else ctx.fault(path, "expected a number, found " + kindOf(v));
}

void FieldCodec<double>::read(double& out, const Json& v, LoadContext& ctx, const std::string& path) {
    if (v.is_number()) out = v.get<double>();
    else ctx.fault(path, "expected a number, found " + kindOf(v));
}

void FieldCodec<std::string>::read(std::string& out, const Json& v, LoadContext& ctx, const std::string& path) {
    if (v.is_string()) out = v.get<std::string>();
    else ctx.fault(path, "expected a string, found " + kindOf(v));
}

void FieldCodec<Vec2>::read(Vec2& out, const Json& v, LoadContext& ctx, const std::string& path) {
    float f[2];
    if (codec_detail::readFloats(v, f, 2, ctx, path, "a vector2")) out = {f[0], f[1]};
}

void FieldCodec<Vec3>::read(Vec3& out, const Json& v, LoadContext& ctx, const std::string& path) {
    float f[3];
    if (codec_detail::readFloats(v, f, 3, ctx, path, "a vector3")) out = {f[0], f[1], f[2]};
}

void FieldCodec<Vec4>::read(Vec4& out, const Json& v, LoadContext& ctx, const std::string& path) {
    float f[4];
    if (codec_detail::readFloats(v, f, 4, ctx, path, "a vector4")) out = {f[0], f[1], f[2], f[3]};
}

void FieldCodec<Quat>::read(Quat& out, const Json& v, LoadContext& ctx, const std::string& path) {
    float f[3];
    if (codec_detail::readFloats(v, f, 3, ctx, path, "Euler angles")) out = math::fromEuler({f[0], f[1], f[2]});
}

Json FieldCodec<Quat>::write(const Quat& v, SaveContext&) {
    Vec3 e = math::toEuler(v);
    // Rounds to three decimals, so 89.99999 is written as 90. A small negative angle such as
    // -0.0001 rounds to -0, and adding 0.0f turns that into plain 0.
    auto tidy = [](float a) { return std::round(a * 1000.0f) / 1000.0f + 0.0f; };
    return Json::array({tidy(e.x), tidy(e.y), tidy(e.z)});
}

void FieldCodec<Color>::read(Color& out, const Json& v, LoadContext& ctx, const std::string& path) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        if (s.size() == 7 || s.size() == 9) {
            // Alpha starts at 1, so the form without an alpha pair is opaque.
            float ch[4] = {0, 0, 0, 1};
            bool ok = s[0] == '#';
            // i stands just before each pair of digits, so i / 2 is the channel. "#FF8000" gives
            // 255/255 = 1 at i = 0, 128/255 (about 0.502) at i = 2 and 0 at i = 4.
            for (size_t i = 0; ok && i + 1 < s.size(); i += 2) {
                int hi = hex(s[i + 1]), lo = i + 2 < s.size() ? hex(s[i + 2]) : -1;
                if (hi < 0 || lo < 0) ok = false;
                else ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                out = {ch[0], ch[1], ch[2], ch[3]};
                return;
            }
        }
        // A wrong length, a missing '#' and a character that isn't a hex digit all end in this one
        // fault.
        ctx.fault(path, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + s + "\"");
        return;
    }
    // Only a list of three is taken here. Any other value goes to the four-number read below,
    // whose fault then asks for a list of 4 numbers.
    if (v.is_array() && v.size() == 3) {
        float f[3];
        if (codec_detail::readFloats(v, f, 3, ctx, path, "a colour")) out = {f[0], f[1], f[2], 1};
        return;
    }
    float f[4];
    if (codec_detail::readFloats(v, f, 4, ctx, path, "a colour")) out = {f[0], f[1], f[2], f[3]};
}
