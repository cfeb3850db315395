// Adapts a scene to the store the build is made for: the listed objects show
// only in the Google Play build (where the games platform's buttons belong).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/assets/EnumNames.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

template <class T>
class TypeBuilder;

class PlataformManager : public Component {
public:
    enum class Plataform : int32_t { GoogePlayStore = 0, Huawei = 1, AmazonAppStore = 2, ItchioAndroid = 3, IOS = 4, Desktop = 5 };

    // The store this build is made for (set when the build is configured).
    static Plataform buildPlataform();

    Plataform CurrentPlataform = buildPlataform();
    std::vector<Ref<GameObject>> disableObjects;

    void OnWake() override;

    static void Describe(TypeBuilder<PlataformManager>& t);
};

template <>
struct EnumNames<PlataformManager::Plataform> {
    using P = PlataformManager::Plataform;
    static constexpr std::pair<P, const char*> values[] = {
        {P::GoogePlayStore, "GoogePlayStore"}, {P::Huawei, "Huawei"}, {P::AmazonAppStore, "AmazonAppStore"},
        {P::ItchioAndroid, "ItchioAndroid"},   {P::IOS, "IOS"},       {P::Desktop, "Desktop"}};
};
