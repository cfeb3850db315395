// The records components the scenes name (the HUD's split line, the hub's records panel
// and medal count).
#pragma once

class ComponentRegistry;

void registerRecordsComponents(ComponentRegistry& registry);
