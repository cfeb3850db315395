/*
 * Makes the emitter component known to a registry under its type name.
 */
#include "platform/particles/ParticlesModule.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/particles/ParticleEmitter.h"

void registerParticleComponents(ComponentRegistry& r) { r.add<ParticleEmitter>("ParticleEmitter"); }
