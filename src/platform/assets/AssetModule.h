// Sets up the asset side of an engine: the component registry, the asset database
// and scene loading from files.
#pragma once

#include <filesystem>

class Engine;
class ComponentRegistry;

// Registers the registry, the asset database over `assetFolder` and the scene builder.
ComponentRegistry& installAssets(Engine& engine, const std::filesystem::path& assetFolder);
