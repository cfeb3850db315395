// The particle module's component types (ParticleEmitter). Emitters draw through the
// renderer's sprite path when a RenderService is installed and only update without one.
#pragma once

class ComponentRegistry;

void registerParticleComponents(ComponentRegistry& registry);
