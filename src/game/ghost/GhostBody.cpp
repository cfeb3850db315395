#include "game/ghost/GhostBody.h"

#include "game/player/LandingShadow.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"

namespace ghost {

namespace {

void tint(GameObject& root, const Color& colour, float share) {
    for (MeshRenderer* r : root.getComponentsInChildren<MeshRenderer>(true)) {
        Material& m = r->material();
        m.blend = BlendMode::Alpha;
        Color c = r->color;
        r->color = Color(c.r + (colour.r - c.r) * share, c.g + (colour.g - c.g) * share, c.b + (colour.b - c.b) * share, c.a * colour.a);
        r->castShadows = false;
    }
}

}  // namespace

GameObject* makeGhostBody(Scene& scene, const TemplateRef& skinTemplate, const Color& tintColor, float tintShare, const char* name) {
    // The character is built under an inactive holder, so none of its parts wakes:
    // its controls, body and sounds never start. Only its looks are copied out.
    GameObject& holder = scene.createObject("Ghost template");
    holder.setActive(false);
    GameObject* character = instantiate(skinTemplate, &holder.transform());
    Transform* model = character ? character->transform().find("Model") : nullptr;
    if (!model) {
        logError("The ghost cannot be built: the skin " + skinTemplate.name + " has no Model");
        scene.engine().destroy(holder);
        return nullptr;
    }
    GameObject& ghost = scene.createObject(name);
    if (auto* source = character->getComponent<Animator>()) {
        auto& anim = ghost.addComponent<Animator>();
        anim.setController(source->controller.asset);
    }
    GameObject* looks = instantiate(model->gameObject(), &ghost.transform());
    if (looks) {
        looks->setName("Model");
        looks->transform().setLocalPosition(model->localPosition());
        looks->transform().setLocalRotation(model->localRotation());
        tint(*looks, tintColor, tintShare);
    }
    // Its own landing shadow, fainter than the character's, as translucent as it is.
    ghost.addComponent<LandingShadow>().opacity = kShadowOpacity;
    scene.engine().destroy(holder);
    return &ghost;
}

}  // namespace ghost
