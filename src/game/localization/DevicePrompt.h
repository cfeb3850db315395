// A prompt that names the device in use: the label on its object shows the text of
// keyboardKey, padKey or touchKey for the kind of device the player used last, and
// changes as soon as another kind is used ("Press Enter to skip" at a desk, "Tap Skip"
// on a phone). The text's {confirm}, {jump}... name the bound key or the pad's button
// as that kind of pad calls it (controlnames::fill). It also wins over a text another
// component put on the label.
#pragma once

#include <string>

#include "platform/core/Component.h"

template <class T>
class TypeBuilder;

class DevicePrompt : public Component {
public:
    std::string keyboardKey;
    std::string padKey;
    std::string touchKey;

    void OnEnable() override { refresh(); }
    void OnLateUpdate() override { refresh(); }

    // The key the prompt shows now.
    const std::string& currentKey() const;

    static void Describe(TypeBuilder<DevicePrompt>& t);

private:
    void refresh();
    std::string shown_;
};
