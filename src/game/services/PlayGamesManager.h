// The one component that signs the player in to the games service: lives for
// the whole run, activates the SDK as the social platform on its first frame,
// names the default leaderboard and starts one sign-in. The menu asks it
// whether the player is signed in before it opens the achievements screen.
#pragma once

#include "platform/core/Component.h"

template <class T>
class TypeBuilder;
class GamesPlatform;

class PlayGamesManager : public Component {
public:
    // The one live instance (empty once it is destroyed).
    static Ref<PlayGamesManager> gameInstance;

    bool isLogged = false;

    bool Authenticated() const;
    bool Authenticating() const { return mAuthenticating; }

    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    void StartPlayGames();
    void ShowAchievements();
    void GooglePlayLogin();
    void GooglePlayLoggedIn(bool success);

    static void Describe(TypeBuilder<PlayGamesManager>& t);

private:
    GamesPlatform& platform() const;

    bool mAuthenticating = false;
    // A second instance that is on its way out.
    bool duplicate = false;
};
