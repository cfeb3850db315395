// The playable character in the skin chosen in the menu, as the hub and every level
// make it: from the skin's template under the start spot, with the skin's jump sounds.
#pragma once

class Engine;
class GameObject;
namespace Brambel::ScriptableObjects::Model {
struct Skin;
}

// The character made under `start` (the scene's root without one) and placed on it;
// null when the skin's template cannot be made. Without the tween service it stays
// where the template puts it under the start spot.
GameObject* makeChosenPlayer(Engine& engine, const Brambel::ScriptableObjects::Model::Skin& skin, GameObject* start);
