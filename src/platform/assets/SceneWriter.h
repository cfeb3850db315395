// Writes live objects back to JSON: whole-scene snapshots (paths, world poses, every
// component's fields) and the object documents that copying an object rebuilds from.
#pragma once

#include "platform/assets/Json.h"
#include "platform/assets/LoadContext.h"

class ComponentRegistry;
class Engine;
class GameObject;

// Every object of the active and persistent scenes: path, tag, active flag, world
// position and rotation, components with their type and reflected fields.
Json snapshotScene(Engine& engine);

// A document of `root` and its subtree that the scene reader can build again; references
// inside the subtree become local ids, those outside it "@N" entries of ctx.external.
Json cloneDocument(const GameObject& root, const ComponentRegistry& registry, SaveContext& ctx);
