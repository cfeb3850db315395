// Names of the built-in layers.
#include "platform/physics/PhysicsLayers.h"

#include <array>
#include <utility>

namespace layers {
namespace {
// One table serves lookups both ways; a number without an entry, such as 3, gives an empty view.
constexpr std::array<std::pair<int, std::string_view>, 5> kNamed{{
    {kDefault, "Default"},
    {kTransparentFx, "TransparentFX"},
    {kIgnoreRaycast, "Ignore Raycast"},
    {kWater, "Water"},
    {kUi, "UI"},
}};
}

// The match is exact, so "ignore raycast" in lower case gives -1.
int fromName(std::string_view n) {
    for (auto& [layer, text] : kNamed)
        if (text == n) return layer;
    return -1;
}

std::string_view name(int layer) {
    for (auto& [l, text] : kNamed)
        if (l == layer) return text;
    return {};
}

}  // namespace layers
