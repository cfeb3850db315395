// The HUD's split line: at each button, the difference to the best run's time at that
// button ("-1.24" green when ahead, "+0.50" red when behind, the sign saying it without
// the colour) for a few seconds of play.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <string>

class RichTextLabel;

class SplitLabel : public Component {
public:
    Ref<GameObject> box;  // shown while the split is
    Ref<RichTextLabel> label;
    float seconds = 2.5f;

    void OnStart() override;
    void OnUpdate() override;
    void show(int deltaHundredths);

    // "-1.24", "+0.50", "+0.00".
    static std::string format(int deltaHundredths);

    static void Describe(TypeBuilder<SplitLabel>& t);

private:
    float left_ = 0;
};
