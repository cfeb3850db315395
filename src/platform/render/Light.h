// A light component: the directional sun (shining along its object's +Z) or a point
// light with a range; colour, intensity and the sun's shadows.
#pragma once

#include "platform/assets/EnumNames.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

enum class LightType { Directional, Point };
enum class LightShadows { None, Hard, Soft };

template <>
struct EnumNames<LightType> {
    static constexpr std::pair<LightType, const char*> values[] = {{LightType::Directional, "Directional"}, {LightType::Point, "Point"}};
};
template <>
struct EnumNames<LightShadows> {
    static constexpr std::pair<LightShadows, const char*> values[] = {
        {LightShadows::None, "None"}, {LightShadows::Hard, "Hard"}, {LightShadows::Soft, "Soft"}};
};

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;  // point lights: no light beyond this distance
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1;

    // The direction the light travels (directional lights).
    Vec3 direction() const;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(TypeBuilder<Light>& t);
};
