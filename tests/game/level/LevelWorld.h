// The level-play tests' small level (tests/fixtures/level): two buttons, a founder, a
// fall volume, the level's interface and its character, loaded headless.
#pragma once

#include "game/level/ButtonController.h"
#include "game/level/DialogManager.h"
#include "game/level/FounderInteraction.h"
#include "game/level/LevelController.h"
#include "game/level/MenuGameManager.h"
#include "game/localization/LanguageManager.h"
#include "game/player/GameHelpers.h"
#include "game/player/SimpleCharacterControl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "support/ScenePlay.h"

#include <gtest/gtest.h>

class LevelWorld {
public:
    explicit LevelWorld(const std::string& scene = "Level1") : play(scene, std::string(BR_TEST_FIXTURES) + "/level") {
        LanguageManager::reset();
        if (!play.loaded())
            for (const LogLine& l : play.engine().log().captured()) ADD_FAILURE() << l.text;
    }
    ~LevelWorld() { LanguageManager::reset(); }

    GameObject& object(std::string_view path) {
        GameObject* g = play.find(path);
        if (!g) throw std::runtime_error("the test level has no " + std::string(path));
        return *g;
    }
    bool active(std::string_view path) { return object(path).activeInHierarchy(); }
    std::string text(std::string_view path) { return object(path).getComponent<RichTextLabel>()->text; }

    LevelController& level() { return *object("LevelController").getComponent<LevelController>(); }
    MenuGameManager& menu() { return *object("Game UI/Canvas").getComponent<MenuGameManager>(); }
    DialogManager& dialog() { return *object("Game UI/Canvas/Dialog").getComponent<DialogManager>(); }
    ButtonController& button(std::string_view name) { return *object("Buttons/" + std::string(name)).getComponent<ButtonController>(); }
    SimpleCharacterControl& character() { return *object("Player").getComponent<SimpleCharacterControl>(); }

    // Puts the character at `at`, at rest.
    void place(Vec3 at) {
        GameObject& p = object("Player");
        p.transform().setPosition(at);
        p.getComponent<Rigidbody>()->setVelocity(Vec3(0));
    }
    // Drops the character from 1.5 m above the floor at x, z and lets it settle.
    void dropOn(float x, float z) {
        place({x, 1.5f, z});
        play.seconds(1.0f);
    }

    ScenePlay play;
};
