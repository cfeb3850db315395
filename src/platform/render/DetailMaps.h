// The material kinds' detail maps as one layered two-channel texture: layer k holds kind
// k's top map in red and its side map in green, so the surface shader needs one look-up
// for either. Read from textures/materials/STEM_top.png and STEM_side.png (written by
// tools/gen-textures); all maps have one size.
#pragma once

#include "platform/render/Texture.h"

#include <memory>
#include <string>
#include <vector>

class AssetDatabase;

struct DetailMaps {
    std::shared_ptr<Texture> texture;
    // One line per map that could not be read; its layer is left flat (grey 128, which
    // leaves the colour as it is), so a missing file costs the look and nothing else.
    std::vector<std::string> problems;
};

DetailMaps loadDetailMaps(AssetDatabase& assets);
