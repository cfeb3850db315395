// How a surface is drawn: lit or unlit, opaque, alpha-blended or additive, with named
// colour, number and texture properties ("_Color", "_TintColor", "_MainTex").
#pragma once

#include "platform/assets/EnumNames.h"
#include "platform/core/Math.h"
#include "platform/render/DetailKind.h"
#include "platform/render/Texture.h"

#include <map>
#include <memory>
#include <string>

enum class MaterialKind { Lit, Unlit };
enum class BlendMode { Opaque, Alpha, Additive };

template <>
struct EnumNames<MaterialKind> {
    static constexpr std::pair<MaterialKind, const char*> values[] = {{MaterialKind::Lit, "Lit"}, {MaterialKind::Unlit, "Unlit"}};
};
template <>
struct EnumNames<BlendMode> {
    static constexpr std::pair<BlendMode, const char*> values[] = {
        {BlendMode::Opaque, "Opaque"}, {BlendMode::Alpha, "Alpha"}, {BlendMode::Additive, "Additive"}};
};

struct TextureSlot {
    std::shared_ptr<Texture> texture;
    Vec2 offset{0};
    Vec2 scale{1};
};

class Material {
public:
    std::string name;
    MaterialKind kind = MaterialKind::Lit;
    BlendMode blend = BlendMode::Opaque;
    // The material kind's detail maps shading the colour (see DetailKind.h); a renderer's
    // own kind goes before it.
    DetailKind detail = DetailKind::None;

    // The drawn colour is _Color times the texture; a material that has "_TintColor" also
    // multiplies colour and alpha by twice the tint (a tint of 0.5 leaves them as they are,
    // alpha 0 hides a blended surface), as particle materials usually do.
    void setColor(const std::string& property, const Color& c) { colors_[property] = c; }
    // White when the property was never set.
    Color getColor(const std::string& property) const;
    bool hasColor(const std::string& property) const { return colors_.count(property) > 0; }
    Color color() const { return getColor("_Color"); }
    void setColor(const Color& c) { setColor("_Color", c); }

    void setFloat(const std::string& property, float v) { floats_[property] = v; }
    float getFloat(const std::string& property, float fallback = 0) const;

    void setTexture(const std::string& property, std::shared_ptr<Texture> t) { textures_[property].texture = std::move(t); }
    std::shared_ptr<Texture> texture(const std::string& property) const;
    void setTextureOffset(const std::string& property, Vec2 offset) { textures_[property].offset = offset; }
    void setTextureScale(const std::string& property, Vec2 scale) { textures_[property].scale = scale; }
    Vec2 textureOffset(const std::string& property) const;
    Vec2 textureScale(const std::string& property) const;
    std::shared_ptr<Texture> mainTexture() const { return texture("_MainTex"); }
    void setMainTextureOffset(Vec2 offset) { setTextureOffset("_MainTex", offset); }
    Vec2 mainTextureOffset() const { return textureOffset("_MainTex"); }

    const std::map<std::string, Color>& colors() const { return colors_; }
    const std::map<std::string, TextureSlot>& textures() const { return textures_; }

    bool transparent() const { return blend != BlendMode::Opaque; }
    // The colour the shaders receive.
    Color drawColor() const;

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, TextureSlot> textures_;
};
