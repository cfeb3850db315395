// How each kind of field is read from and written to JSON. Specialisations cover
// bool, numbers, strings, vectors, rotations, colours, enums by name, lists, and
// references to objects and components; asset, template and listener-list types
// bring their own.
#pragma once

#include "platform/assets/EnumNames.h"
#include "platform/assets/Json.h"
#include "platform/assets/LoadContext.h"
#include "platform/core/Math.h"
#include "platform/core/TypeName.h"

#include <string>
#include <type_traits>
#include <vector>

// Only declared, so a field type without a specialisation fails to compile. The second parameter
// lets a specialisation apply to a whole family of types through enable_if. A specialisation
// supplies label(), read() and write(), and the list codec builds on those of its element type.
// References aren't set during read: they keep the field's address and fill it in later, so the
// object that holds the field must not move until the pending references are resolved.
template <class T, class = void>
struct FieldCodec;

namespace codec_detail {
// Declared in the header because the list template below uses it.
std::string kindOf(const Json& v);
bool readFloats(const Json& v, float* out, size_t n, LoadContext& ctx, const std::string& path, const char* what);
}  // namespace codec_detail

template <>
struct FieldCodec<bool> {
    static const char* label() { return "bool"; }
    static void read(bool& out, const Json& v, LoadContext& ctx, const std::string& path);
    static Json write(const bool& v, SaveContext&) { return v; }
};
template <>
struct FieldCodec<int> {
    static const char* label() { return "int"; }
    static void read(int& out, const Json& v, LoadContext& ctx, const std::string& path);
    static Json write(const int& v, SaveContext&) { return v; }
};
template <>
struct FieldCodec<float> {
    static const char* label() { return "float"; }
    static void read(float& out, const Json& v, LoadContext& ctx, const std::string& path);
    // JSON numbers are held as doubles, so the float is widened: 0.1f becomes 0.10000000149011612.
    static Json write(const float& v, SaveContext&) { return v; }
};
template <>
struct FieldCodec<double> {
    static const char* label() { return "double"; }
    static void read(double& out, const Json& v, LoadContext& ctx, const std::string& path);
    static Json write(const double& v, SaveContext&) { return v; }
};
template <>
struct FieldCodec<std::string> {
    static const char* label() { return "string"; }
    static void read(std::string& out, const Json& v, LoadContext& ctx, const std::string& path);
    static Json write(const std::string& v, SaveContext&) { return v; }
};
template <>
struct FieldCodec<Vec2> {
    static const char* label() { return "vector2"; }
    static void read(Vec2& out, const Json& v, LoadContext& ctx, const std::string& path);
    static Json write(const Vec2& v, SaveContext&) { return Json::array({v.x, v.y}); }
};
template <>
struct FieldCodec<Vec3> {
    static const char* label() { return "vector3"; }
    static void read(Vec3& out, const Json& v, LoadContext& ctx, const std::string& path);
    static Json write(const Vec3& v, SaveContext&) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct FieldCodec<Vec4> {
    static const char* label() { return "vector4"; }
    static void read(Vec4& out, const Json& v, LoadContext& ctx, const std::string& path);
    static Json write(const Vec4& v, SaveContext&) { return Json::array({v.x, v.y, v.z, v.w}); }
};
// Rotations are written as Euler angles in degrees [x, y, z].
template <>
struct FieldCodec<Quat> {
    static const char* label() { return "rotation"; }
    static void read(Quat& out, const Json& v, LoadContext& ctx, const std::string& path);
    // Writes angles rounded to three decimals, so reading them back gives the same rotation only
    // to that precision.
    static Json write(const Quat& v, SaveContext&);
};
// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
    static const char* label() { return "colour"; }
    static void read(Color& out, const Json& v, LoadContext& ctx, const std::string& path);
    // The four-number list is used whatever form was read: "#FF0000" goes back out as 1, 0, 0, 1.
    static Json write(const Color& v, SaveContext&) { return Json::array({v.r, v.g, v.b, v.a}); }
};

// Applies only to enums that have a name table; an enum without one doesn't match this
// specialisation.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E> && HasEnumNames<E>::value>> {
    // Returns a std::string, unlike the fixed labels above, because the text is put together from
    // the type's name at run time. Code that uses label() has to cope with both return types.
    static std::string label() { return "enum " + shortTypeName(typeid(E)); }
    static void read(E& out, const Json& v, LoadContext& ctx, const std::string& path) {
        if (v.is_string()) {
            // The match is exact, including upper and lower case.
            for (auto& [value, name] : EnumNames<E>::values)
                if (v.get<std::string>() == name) {
                    out = value;
                    return;
                }
        }
        // Reached by an unknown name and by a value that isn't a string; `out` is unchanged in
        // both cases. The message lists the names in table order, and dump() keeps the quotes
        // around a string.
        std::string names;
        for (auto& [value, name] : EnumNames<E>::values) names += std::string(names.empty() ? "" : ", ") + name;
        ctx.fault(path, "expected one of " + names + ", found " + v.dump());
    }
    static Json write(const E& v, SaveContext&) {
        // The first entry with this value wins, so if two names share a value, the earlier one is
        // written.
        for (auto& [value, name] : EnumNames<E>::values)
            if (value == v) return name;
        // Reached only for a value the table doesn't list, which goes out as its number.
        return static_cast<int>(v);
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    // Nests with the element type: a list of int lists is "list of list of int".
    static std::string label() { return std::string("list of ") + FieldCodec<T>::label(); }
    static void read(std::vector<T>& out, const Json& v, LoadContext& ctx, const std::string& path) {
        // Null is refused as well; an empty list has to be written as []. The old contents stay
        // after this fault.
        if (!v.is_array()) {
            ctx.fault(path, "expected a list, found " + codec_detail::kindOf(v));
            return;
        }
        // Clearing first makes each element start from its default, so an entry that is refused
        // doesn't show an old value. The full size is set before the loop because reference
        // elements hand out the address of out[i]; growing the vector entry by entry would move
        // them and leave those addresses dangling.
        out.clear();
        out.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) FieldCodec<T>::read(out[i], v[i], ctx, jsonPathJoin(path, i));
    }
    static Json write(const std::vector<T>& v, SaveContext& ctx) {
        // Starts as an array so that an empty vector is written as [] and not as null.
        Json a = Json::array();
        for (auto& e : v) a.push_back(FieldCodec<T>::write(e, ctx));
        return a;
    }
};

// A reference to a scene object: "#id", "#id/Child/Path" or null.
template <>
struct FieldCodec<Ref<GameObject>> {
    static const char* label() { return "object reference"; }
    static void read(Ref<GameObject>& out, const Json& v, LoadContext& ctx, const std::string& path) {
        Ref<GameObject>* slot = &out;
        // The named object may not have been read yet, so the lookup waits. A null value is the
        // exception: resolveLater runs the setter for it at once.
        ctx.resolveLater(v, path, [slot](GameObject* g) { slot->reset(g); });
    }
    static Json write(const Ref<GameObject>& v, SaveContext& ctx) { return ctx.reference(v.get()); }
};

// A reference to a component: the object's reference; the component of that type on it.
template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static std::string label() { return "reference to " + shortTypeName(typeid(C)); }
    static void read(Ref<C>& out, const Json& v, LoadContext& ctx, const std::string& path) {
        Ref<C>* slot = &out;
        LoadContext* c = &ctx;
        std::string file = ctx.file();
        // Path and file are captured by value because the setter can run after this read has
        // returned and its arguments are gone. The context is held by pointer, which works because
        // it owns the queue that runs the setter.
        ctx.resolveLater(v, path, [slot, c, path, file](GameObject* g) {
            if (!g) {
                slot->reset();
                return;
            }
            C* comp = g->getComponent<C>();
            if (!comp) {
                // Another file may be current by the time this runs, so the fault is tied to the
                // one that held the reference.
                c->setFile(file);
                c->fault(path, "'" + g->path() + "' has no " + shortTypeName(typeid(C)));
            }
            // Also reached after the fault above, where comp is null and the reference is cleared.
            slot->reset(comp);
        });
    }
    // Only the owning object is written; read finds the component on it again by type.
    static Json write(const Ref<C>& v, SaveContext& ctx) { return ctx.reference(v ? &v->gameObject() : nullptr); }
};
