// The component types of the services subsystem (advertising, games services).
#pragma once

class ComponentRegistry;

void registerServicesComponents(ComponentRegistry& registry);
