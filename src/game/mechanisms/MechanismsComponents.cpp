/*
 * Adds ten mechanism component types to the registry it is given, each under a string equal to its
 * class name, and keeps no state of its own.
 */
#include "game/mechanisms/MechanismsComponents.h"

#include "game/mechanisms/LavaController.h"
#include "game/mechanisms/LavaEffectController.h"
#include "game/mechanisms/OceanController.h"
#include "game/mechanisms/PistonController.h"
#include "game/mechanisms/PlataformRotator.h"
#include "game/mechanisms/Plataforma.h"
#include "game/mechanisms/Tracker.h"
#include "game/mechanisms/Trampoline.h"
#include "game/mechanisms/WarningSign.h"
#include "game/mechanisms/WaterController.h"
#include "platform/assets/ComponentRegistry.h"

void registerMechanismsComponents(ComponentRegistry& registry) {
    using namespace Brambel::Core::Plataforms;
    // The name is spelled out apart from the type, so renaming a class leaves its registered name
    // unchanged until the string is edited as well.
    registry.add<Plataforma>("Plataforma");
    registry.add<PlataformRotator>("PlataformRotator");
    registry.add<PistonController>("PistonController");
    registry.add<Trampoline>("Trampoline");
    registry.add<Tracker>("Tracker");
    registry.add<LavaController>("LavaController");
    registry.add<LavaEffectController>("LavaEffectController");
    registry.add<WaterController>("WaterController");
    registry.add<OceanController>("OceanController");
    registry.add<WarningSign>("WarningSign");
}
