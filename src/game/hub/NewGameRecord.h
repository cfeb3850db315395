// A new player's first record: levels finished 1, current level 1, intro not seen, and
// the "starter" preference that says a game was made. The main menu makes it on the
// first run; until the game starts in the menu, the hub carries this component so a
// first start still plays the intro and opens the first portal.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Save;

class NewGameRecord : public Component {
public:
    Ref<::Save> Save;

    // On wake, before the hub's first frame reads the record. A record already on
    // disk is kept as it is.
    void OnWake() override;

    static void Describe(TypeBuilder<NewGameRecord>& t);
};
