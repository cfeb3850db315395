// The skin page, the options panel, their trial scene's controller and the skin
// picture tool.
#pragma once

class ComponentRegistry;

void registerOptionsAndSkinsComponents(ComponentRegistry& registry);
