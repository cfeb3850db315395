// A character or sign of a level that shows a localized text in a dialog panel while
// the player stands near it.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"

#include <string>

class DialogManager;

class FounderInteraction : public Component {
public:
    Ref<::DialogManager> DialogManager;
    bool isPlayerStay = false;
    std::string keytext;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    static void Describe(TypeBuilder<FounderInteraction>& t);

private:
    ::DialogManager& dialog() const;
};
