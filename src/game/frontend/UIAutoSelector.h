// Gives the keyboard and gamepad selection to its own button a moment after the
// button's panel is shown, so a player without a touch screen can go on at
// once.
#pragma once

#include <cstdint>

#include "platform/assets/EnumNames.h"
#include "platform/core/Component.h"

template <class T>
class TypeBuilder;

class UIAutoSelector : public Component {
public:
    enum class WaitMode : int32_t { GameTime = 0, Realtime = 1 };

    float timeToWait = 0.5f;
    WaitMode waitMode = WaitMode::GameTime;

    void OnEnable() override;
    Routine WaitToSet(float time);

    static void Describe(TypeBuilder<UIAutoSelector>& t);
};

template <>
struct EnumNames<UIAutoSelector::WaitMode> {
    static constexpr std::pair<UIAutoSelector::WaitMode, const char*> values[] = {{UIAutoSelector::WaitMode::GameTime, "GameTime"},
                                                                                  {UIAutoSelector::WaitMode::Realtime, "Realtime"}};
};
