// Registers the front end's components (interface animation helpers so far).
#pragma once

class ComponentRegistry;

void registerFrontendComponents(ComponentRegistry& registry);
