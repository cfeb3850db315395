/*
 * Builds the character switched off, fits its sounds and position, then switches it on.
 */
#include "game/player/ChosenPlayer.h"

#include "game/data/SkinsCollecion.h"
#include "game/player/SimpleCharacterControl.h"
#include "platform/core/Engine.h"
#include "platform/tween/Tweens.h"

GameObject* makeChosenPlayer(Engine& engine, const Brambel::ScriptableObjects::Model::Skin& skin, GameObject* start) {
    GameObject* p = instantiate(skin.SkinTemplate, start ? &start->transform() : nullptr);
    if (!p) return nullptr;
    // Inactive while it is fitted out, so its components start with the skin's sounds.
    p->setActive(false);
    // A skin without jump sounds leaves the template's own clips in place.
    if (!skin.audioClipsJump.empty())
        if (auto* control = p->getComponent<SimpleCharacterControl>()) control->jumpClips = skin.audioClipsJump;
    // Placed while still inactive, so components that start on activation find it at the start
    // spot.
    if (start)
        if (auto* tweens = engine.services().find<Tweens>()) tweens->move(*p, *start, 0);
    p->setActive(true);
    return p;
}
