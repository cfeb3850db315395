/*
 * Ties option widgets to the PreferenceStore and switches the pages of the options box. The choice
 * button and the slider read the store whenever they are enabled and write to it on each step or
 * movement, so no separate saving call is needed here. The tab component holds no state of its own
 * and only sets which pages are active.
 */
#include "game/frontend/PreferenceControls.h"

#include "game/localization/LanguageManager.h"
#include "platform/core/Engine.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

void PreferenceChoice::OnEnable() { refreshLabel(); }

int PreferenceChoice::chosen() const {
    auto* prefs = engine().services().find<PreferenceStore>();
    if (!prefs || values.empty()) return 0;
    // A key never set reads as the first value. With values {0, 1} and a stored 5 the search
    // reaches the end and gives place 0.
    int stored = prefs->getInt(key, values.front());
    auto at = std::find(values.begin(), values.end(), stored);
    return at == values.end() ? 0 : static_cast<int>(at - values.begin());
}

void PreferenceChoice::Next() {
    auto* prefs = engine().services().find<PreferenceStore>();
    if (!prefs || values.empty() || key.empty()) return;
    // Wraps round: with two values, place 1 gives (1 + 1) % 2 = 0. The empty check above keeps the
    // divisor from being zero.
    size_t next = (static_cast<size_t>(chosen()) + 1) % values.size();
    prefs->setInt(key, values[next]);
    refreshLabel();
}

void PreferenceChoice::refreshLabel() {
    RichTextLabel* l = label.get();
    if (!l) return;
    size_t i = static_cast<size_t>(chosen());
    // Fewer textKeys than values gives an empty label instead of a read past the end.
    l->setText(i < textKeys.size() ? LanguageManager::GetText(textKeys[i]) : std::string());
}

void PreferenceChoice::Describe(TypeBuilder<PreferenceChoice>& t) {
    t.field("key", &PreferenceChoice::key)
        .field("values", &PreferenceChoice::values)
        .field("textKeys", &PreferenceChoice::textKeys)
        .field("label", &PreferenceChoice::label)
        .operation("Next", &PreferenceChoice::Next);
}

void PreferenceSlider::OnEnable() {
    auto* slider = gameObject().getComponent<Slider>();
    auto* prefs = engine().services().find<PreferenceStore>();
    if (!slider || !prefs) return;
    float v = prefs->getFloat(key, fallback);
    // Set without notifying, so that showing the slider does not write the value back through the
    // listener below. A stored infinity or NaN is replaced by the fallback.
    slider->setValueWithoutNotify(std::isfinite(v) ? v : fallback);
    // OnEnable can run many times; the flag keeps a single listener, where a second would store
    // each change twice.
    if (listening_) return;
    listening_ = true;
    slider->onValueChanged.addListener([this, slider] {
        if (auto* store = engine().services().find<PreferenceStore>()) store->setFloat(key, slider->value());
    });
}

void PreferenceSlider::Describe(TypeBuilder<PreferenceSlider>& t) {
    t.field("key", &PreferenceSlider::key).field("fallback", &PreferenceSlider::fallback);
}

void AccessibilityTab::Show() {
    if (GameObject* g = graphics.get()) g->setActive(false);
    if (GameObject* a = audio.get()) a->setActive(false);
    if (GameObject* c = controls.get()) c->setActive(false);
    if (GameObject* p = page.get()) p->setActive(true);
}

void AccessibilityTab::ShowControls() {
    if (GameObject* g = graphics.get()) g->setActive(false);
    if (GameObject* a = audio.get()) a->setActive(false);
    if (GameObject* p = page.get()) p->setActive(false);
    if (GameObject* c = controls.get()) c->setActive(true);
}

// Leaves the graphics and audio pages alone, because their own switch decides which of them shows.
void AccessibilityTab::Hide() {
    if (GameObject* p = page.get()) p->setActive(false);
    if (GameObject* c = controls.get()) c->setActive(false);
}

void AccessibilityTab::Describe(TypeBuilder<AccessibilityTab>& t) {
    t.field("graphics", &AccessibilityTab::graphics)
        .field("audio", &AccessibilityTab::audio)
        .field("page", &AccessibilityTab::page)
        .field("controls", &AccessibilityTab::controls)
        .operation("Show", &AccessibilityTab::Show)
        .operation("ShowControls", &AccessibilityTab::ShowControls)
        .operation("Hide", &AccessibilityTab::Hide);
}
