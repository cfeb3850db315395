// A level portal of the hub: labels its sign with the level number, and when
// the character walks in, fills the hub's level-information panel with the
// level's title, best time and date and holds the character until the panel is
// closed.
#pragma once

#include "game/data/LevelData.h"
#include "platform/assets/TemplateRef.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <string>

class HubController;
class Save;

class LevelEnter : public Component {
public:
    int LevelNumber = 0;
    bool isPlayerEnter = false;
    Ref<::HubController> hubController;
    Ref<GameObject> letrero;
    Ref<GameObject> CanvasWorld;
    TemplateRef textoCanvas;
    Ref<GameObject> placesFinish;
    Ref<::Save> Save;

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // The best time as the panel shows it: minutes and seconds, two digits each
    // ("01:05").
    static std::string FormatBestTime(const LevelData& record);
    // The day the time was set, day/month/year ("5/03/2024").
    static std::string FormatDate(const LevelData& record);

    static void Describe(TypeBuilder<LevelEnter>& t);

private:
    void fillBestTime();
};
