// The hub's first-run intro: the character walks in, the intro camera glides to
// its viewpoint, up to four narration lines show in the dialog panel, and at
// the end (or on a skip) control is handed back and the save notes that the
// intro was seen.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class DialogManager;
class HubController;
class RichTextLabel;

class IntroGameManager : public Component {
public:
    Ref<HubController> Hub;
    Ref<::DialogManager> DialogManager;
    Ref<GameObject> pos_init;
    Ref<GameObject> pos_front;
    Ref<GameObject> pos_camera;
    Ref<GameObject> Camera;
    int current_dialog = 0;
    int max_dialog = 0;
    Ref<RichTextLabel> skipLabel;

    void OnStart() override;

    void onCompleInitWalk();
    void Narrative();
    void onResetGame();
    void SkipIntro();

    static void Describe(TypeBuilder<IntroGameManager>& t);

private:
    Routine TimeToStart(bool can_repet);
    GameObject& player();

    RoutineHandle timer_;
};
