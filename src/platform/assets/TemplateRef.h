// A field naming a template object (assets/templates/NAME.json) to instantiate.
#pragma once

#include "platform/assets/FieldCodec.h"
#include "platform/core/Math.h"

#include <string>

class GameObject;
class Transform;
class Scene;

struct TemplateRef {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
};

// Instantiates a template into the active scene (or under `parent`, in its scene).
// Its hooks run before this returns. Null and an error log when it cannot be built.
GameObject* instantiate(const TemplateRef& t, Transform* parent = nullptr);
GameObject* instantiate(const TemplateRef& t, const Vec3& position, const Quat& rotation, Transform* parent = nullptr);
// A deep copy of a live object; references inside the copy point into the copy.
GameObject* instantiate(GameObject& original, Transform* parent = nullptr);

template <>
struct FieldCodec<TemplateRef> {
    static const char* label() { return "template"; }
    static void read(TemplateRef& out, const Json& v, LoadContext& ctx, const std::string& path);
    static Json write(const TemplateRef& v, SaveContext&) { return v.name.empty() ? Json(nullptr) : Json(v.name); }
};
