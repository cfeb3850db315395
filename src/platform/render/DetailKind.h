// The material kinds of level geometry (docs/art-direction.md): each is a pair of tiling
// grey detail maps, one for surfaces that face up and one for the rest, that shade the
// surface's own colour. None draws the surface plain.
#pragma once

#include "platform/assets/EnumNames.h"

#include <array>

enum class DetailKind { None, Grass, Sand, Stone, Wood, Metal, LavaRock, Ice, Bark };

template <>
struct EnumNames<DetailKind> {
    static constexpr std::pair<DetailKind, const char*> values[] = {
        {DetailKind::None, "None"},         {DetailKind::Grass, "Grass"}, {DetailKind::Sand, "Sand"},
        {DetailKind::Stone, "Stone"},       {DetailKind::Wood, "Wood"},   {DetailKind::Metal, "Metal"},
        {DetailKind::LavaRock, "LavaRock"}, {DetailKind::Ice, "Ice"},     {DetailKind::Bark, "Bark"}};
};

// The kinds that have maps, in the order of the layers of the detail texture; a kind's
// layer is its value less one.
inline constexpr int kDetailKindCount = 8;
// The maps' file stem in textures/materials/ ("grass" for grass_top.png and grass_side.png).
inline constexpr std::array<const char*, kDetailKindCount> kDetailFileStems = {"grass", "sand",      "stone", "wood",
                                                                               "metal", "lava_rock", "ice",   "bark"};
inline int detailLayer(DetailKind k) { return static_cast<int>(k) - 1; }
