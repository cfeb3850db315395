// A dialog panel that opens and closes with a scale animation; founders and the hub's
// intro show their texts in it.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <string>

class RichTextLabel;

class DialogManager : public Component {
public:
    Ref<RichTextLabel> Text;
    Ref<GameObject> PanelDialog;
    float timeToShow = 1.4f;

    // Shows `text` and grows the panel from nothing over timeToShow seconds.
    void OpenDialog(std::string text);
    // Shrinks the panel over timeToShow seconds; it is hidden and emptied at the end.
    void CloseDialog();
    void onCloseDialog();
    // Closes the panel at once, without its animation (the game was paused: a tween on
    // game time would stand still half open).
    void CloseNow();

    static void Describe(TypeBuilder<DialogManager>& t);
};
