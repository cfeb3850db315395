// Options that live in the preference store (prefs.json), not in settings.dat:
// a button that steps a whole-number preference through its choices and says which is
// chosen, a slider bound to a number preference, and the options panel's
// accessibility tab, which the graphics and audio tabs put away again.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <string>
#include <vector>

class RichTextLabel;
class Slider;

// A click moves `key` to the next of `values` (after the last, the first); the label
// shows the language text at the same place in `textKeys`. A stored value that is not
// one of `values` reads as the first.
class PreferenceChoice : public Component {
public:
    std::string key;
    std::vector<int> values{0, 1};
    std::vector<std::string> textKeys;
    Ref<RichTextLabel> label;

    void OnEnable() override;
    void Next();
    // The place of the stored value in `values`.
    int chosen() const;
    void refreshLabel();

    static void Describe(TypeBuilder<PreferenceChoice>& t);
};

// The slider on the same object shows `key` (`fallback` when never set) each time it
// shows, and every change the player makes is stored at once.
class PreferenceSlider : public Component {
public:
    std::string key;
    float fallback = 1;

    void OnEnable() override;

    static void Describe(TypeBuilder<PreferenceSlider>& t);

private:
    bool listening_ = false;
};

// On the options box: Show hides the graphics, audio and controls pages and shows
// `page` (the accessibility page); ShowControls shows `controls` instead; Hide puts
// both away (the graphics and audio tabs call it beside their own switch).
class AccessibilityTab : public Component {
public:
    Ref<GameObject> graphics;
    Ref<GameObject> audio;
    Ref<GameObject> page;
    Ref<GameObject> controls;

    void Show();
    void ShowControls();
    void Hide();

    static void Describe(TypeBuilder<AccessibilityTab>& t);
};
