// The component types of the front end: boot scene, main menu, credits and the
// interface helpers.
#pragma once

class ComponentRegistry;

void registerFrontendComponents(ComponentRegistry& registry);
