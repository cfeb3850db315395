// Scenery that acts, one kind per object: bridges and doors switched by
// DoAction, spike traps on a timer that kill the player, pistons sliding on a
// timer, and jump pads.
#pragma once

#include "platform/anim/Animator.h"
#include "platform/assets/AssetRef.h"
#include "platform/assets/EnumNames.h"
#include "platform/assets/Event.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Brambel::Core::Plataforms {

enum class PlataformType { Puente = 0, Puerta = 1, Spike = 2, Piston = 3, Jumper = 4 };

// Invoked when a piston changes direction and when a jump pad fires.
using PlataformaActionEvent = Event;

class Plataforma : public Component {
public:
    PlataformType plataformType = PlataformType::Puente;
    Ref<Animator> PlataformAnimation;
    AssetRef<::AudioClip> AudioClip;
    float timer = 2;
    // Phase of the next state change of a spike or a piston; the scene's value
    // picks the first.
    int posAction = 0;
    Ref<GameObject> piston;
    PlataformaActionEvent onPressedEvent;
    float Force = 400;

    // The piston head's two local positions along x.
    static constexpr float kPistonOut = 2.0f;
    static constexpr float kPistonIn = 0.1141822f;
    static constexpr float kPistonMoveSeconds = 0.3f;

    // Bridges and doors: 0 raises "Action", 1 lowers it, each with the moving
    // sound.
    void DoAction(int mode);

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    static void Describe(TypeBuilder<Plataforma>& t);

private:
    Routine SpikeTimer(float fadeAway);
    Routine PistonTimer(float fadeAway);
    void setAction(bool value);
    void throwBody(GameObject& who);
    void killPlayer(GameObject& player);

    bool canAction = false;
    bool currentAction = false;
};

}  // namespace Brambel::Core::Plataforms

template <>
struct EnumNames<Brambel::Core::Plataforms::PlataformType> {
    using T = Brambel::Core::Plataforms::PlataformType;
    static constexpr std::pair<T, const char*> values[] = {
        {T::Puente, "Puente"}, {T::Puerta, "Puerta"}, {T::Spike, "Spike"}, {T::Piston, "Piston"}, {T::Jumper, "Jumper"}};
};
