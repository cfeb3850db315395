// The HUD's line for a raced ghost: its time ("Race: 00:35.20"), shown while a shared
// ghost races in the level.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class RichTextLabel;

class RaceTimeLabel : public Component {
public:
    Ref<GameObject> box;
    Ref<RichTextLabel> label;

    void OnStart() override;
    void show(float seconds);

    static void Describe(TypeBuilder<RaceTimeLabel>& t);

private:
    bool shown_ = false;
};
