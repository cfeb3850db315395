// Object layers as physics queries see them: the built-in layer numbers and masks,
// so "Ignore Raycast" means the same everywhere.
#pragma once

#include <string_view>

namespace layers {

inline constexpr int kDefault = 0;
inline constexpr int kTransparentFx = 1;
inline constexpr int kIgnoreRaycast = 2;
inline constexpr int kWater = 4;
inline constexpr int kUi = 5;
inline constexpr int kCount = 32;

inline constexpr int kAll = ~0;
// What queries hit unless told otherwise: every layer but "Ignore Raycast".
inline constexpr int kDefaultRaycast = ~(1 << kIgnoreRaycast);

constexpr int mask(int layer) { return (layer >= 0 && layer < kCount) ? (1 << layer) : 0; }
// The number of a built-in layer by name ("Ignore Raycast" → 2); -1 when unknown.
int fromName(std::string_view name);
// The name of a built-in layer, or "" for the unnamed ones.
std::string_view name(int layer);

}  // namespace layers
