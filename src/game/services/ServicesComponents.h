// The component types of the services subsystem (advertising).
#pragma once

class ComponentRegistry;

void registerServicesComponents(ComponentRegistry &registry);
