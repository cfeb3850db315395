// A packaged text file (assets/text/...) as a scene field: the credits' template and
// names are two of them.
#pragma once

#include <string>

class AssetDatabase;

struct TextResource {
    std::string text;
};

// Lets AssetRef<TextResource> fields load text files; a missing file is a fault of the scene.
void registerTextResources(AssetDatabase& assets);
