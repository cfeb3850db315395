// An authoring tool for pictures of the skins: 8 and 9 (or keypad 1 and 2) step
// through the skins at a fixed spot, and releasing the left mouse button saves
// a screenshot, named by size and local time, into the user's pictures folder
// (or the data folder's screenshots/ where there is none).
#pragma once

#include "game/data/SkinsCollecion.h"
#include "platform/assets/AssetRef.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

template <class T>
class TypeBuilder;

class ProfileCapture : public Component {
public:
    static constexpr int kCaptureWidth = 300;
    static constexpr int kCaptureHeight = 200;

    AssetRef<Brambel::ScriptableObjects::SkinsCollecion> skinsCollecion;
    Ref<GameObject> initialPosition;
    Ref<GameObject> Player;

    void OnStart() override;
    void OnUpdate() override;
    void AddGame();

    int currentSkinIndex() const { return currentSkin; }
    // The wall clock the pictures are named by (seconds); tests give one of their own.
    std::function<std::time_t()> clock = [] { return std::time(nullptr); };
    // "screen_{w}x{h}_yyyy-MM-dd_HH-mm-ss.png" for that local time.
    static std::string fileName(int width, int height, const std::tm& localTime);
    // Where the pictures go; created when missing. Empty when there is nowhere.
    static std::string pictureFolder();

    static void Describe(TypeBuilder<ProfileCapture>& t);

private:
    Routine Capture();
    std::string fileName(int width, int height) const;

    int currentSkin = -1;  // not bounded: outside the collection nothing is shown
    // An RGB picture of the region the tool reads before each shot (nothing uses
    // it).
    std::vector<std::uint8_t> screencap;
    int screencapWidth = 0;
    int screencapHeight = 0;
};
