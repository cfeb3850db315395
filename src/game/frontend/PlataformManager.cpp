/*
 * Shows or hides a list of objects once, on waking, according to a platform value that defaults to
 * the build's configured variant.
 */
#include "game/frontend/PlataformManager.h"

#include <string_view>

#include "platform/assets/TypeBuilder.h"

PlataformManager::Plataform PlataformManager::buildPlataform() {
    static const Plataform store = [] {
        constexpr std::string_view configured = BR_STORE_VARIANT;
        // The configured text must equal an enum name exactly; anything else falls through to
        // GoogePlayStore.
        for (auto& [value, name] : EnumNames<Plataform>::values)
            if (configured == name) return value;
        return Plataform::GoogePlayStore;
    }();
    return store;
}

void PlataformManager::OnWake() {
    bool show;
    switch (CurrentPlataform) {
        case Plataform::GoogePlayStore: show = true; break;
        case Plataform::Huawei:
        case Plataform::AmazonAppStore:
        case Plataform::ItchioAndroid:
        case Plataform::IOS:
        case Plataform::Desktop: show = false; break;
        // A number outside the enum leaves the objects as the scene set them.
        default: return;
    }
    for (const auto& entry : disableObjects)
        if (GameObject* o = entry.get()) o->setActive(show);
}

void PlataformManager::Describe(TypeBuilder<PlataformManager>& t) {
    t.field("CurrentPlataform", &PlataformManager::CurrentPlataform).field("disableObjects", &PlataformManager::disableObjects);
}
