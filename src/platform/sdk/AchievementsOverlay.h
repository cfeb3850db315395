// The games service's achievements screen as the player sees it: an interface
// canvas above the game listing every achievement with its title, and a close
// button (the back input closes it too).
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/sdk/GamesPlatform.h"

class Button;
class Engine;

class AchievementsOverlay : public Component {
public:
    static GameObject& create(Engine& engine, GamesPlatform& platform, const AchievementsScreen& screen);

    Button* closeButton() const { return close_.get(); }
    const std::vector<std::string>& titles() const { return titles_; }

    void OnUpdate() override;

private:
    GamesPlatform* platform_ = nullptr;
    Ref<Button> close_;
    std::vector<std::string> titles_;
    bool opening_ = true;
};
