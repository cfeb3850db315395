// The options the player picked, as kept in settings.dat. The options screen
// (GameOptionManager) holds one as GameOptionManager::GameSettings; in the stream the
// class is named "GameOptionManager+GameSettings".
#pragma once

struct GameSettings {
    int Graphics = 2;         // quality preset 0, 1 or 2
    int ShadowType = 0;       // 0 none, 1 hard, 2 hard and soft
    float masterVolumen = 0;  // decibels, 0 is full volume
    float musicVolumen = 0;
    float effectsVolumen = 0;

    bool operator==(const GameSettings&) const = default;
};
