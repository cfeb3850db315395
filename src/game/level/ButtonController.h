// A floor button of a level: the player presses it by landing on it from the air, once;
// the last one pressed finishes the level.
#pragma once

#include "platform/assets/AssetRef.h"
#include "platform/assets/Event.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class LevelController;

class ButtonController : public Component {
public:
    bool isActive = true;
    AssetRef<AudioClip> audioClip;
    Ref<LevelController> levelController;
    Ref<GameObject> spark;
    Event onPressedEvent;
    // The press felt: the main camera's drawn view jolts down this far (metres) and back
    // over cameraKickSeconds. 0 switches it off; so does the player's reduced motion.
    float cameraKick = 0.04f;
    float cameraKickSeconds = 0.1f;

    // The grey of a pressed button.
    static constexpr Color kPressedColor{0.5f, 0.5f, 0.5f, 1};

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    static void Describe(TypeBuilder<ButtonController>& t);

private:
    void Press();
};
