/*
 * Looks up named properties in the material's maps, answering an unset name with a neutral value:
 * white, the caller's fallback, no texture, zero offset, unit scale. A texture slot also exists
 * once only its offset or scale was set, so a found slot can still hold a null texture.
 */
#include "platform/render/Material.h"

Color Material::getColor(const std::string& property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::white() : it->second;
}

float Material::getFloat(const std::string& property, float fallback) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

std::shared_ptr<Texture> Material::texture(const std::string& property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second.texture;
}

Vec2 Material::textureOffset(const std::string& property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? Vec2(0) : it->second.offset;
}

Vec2 Material::textureScale(const std::string& property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? Vec2(1) : it->second.scale;
}

Color Material::drawColor() const {
    Color c = color();
    // Searched directly, because getColor() answers white for a missing tint and that would double
    // the colour. White with a tint of (0.5, 0.5, 0.5, 0.25) gives (1, 1, 1, 0.5); nothing is
    // clamped.
    if (auto it = colors_.find("_TintColor"); it != colors_.end()) {
        const Color& t = it->second;
        c = {c.r * 2 * t.r, c.g * 2 * t.g, c.b * 2 * t.b, c.a * 2 * t.a};
    }
    return c;
}
