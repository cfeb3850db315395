// Installs the interface into an engine and registers its component types.
#pragma once

#include <filesystem>

class Engine;
class ComponentRegistry;
class UiSystem;

// The interface system with its selection system, toast and screen fade; fonts come
// from the asset folder (the asset database's, else the build's). Twice keeps the first.
UiSystem& installUi(Engine& engine);
void registerUiComponents(ComponentRegistry& registry);
