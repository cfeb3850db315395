// A drop-down list: options, the chosen value, a caption showing it and
// value-changed listeners that run only when the value changes. Submitting opens
// the list; up and down move through it, submit picks, a click outside closes it.
#pragma once

#include "platform/assets/Event.h"
#include "platform/ui/Selectable.h"

#include <string>
#include <vector>

class TextGraphic;

class Dropdown : public Selectable {
public:
    std::vector<std::string> options;
    Ref<TextGraphic> captionText;  // empty: the drop-down draws its caption itself
    float fontSize = 32;
    Color boxColor{0.15f, 0.15f, 0.2f, 1};
    Color textColor = Color::white();
    Color listHighlightColor{0.25f, 0.42f, 0.78f, 1};
    std::string sprite;  // the open list's nine-slice frame; empty: plain rows
    float border = 0;    // its border in texels, every side
    Event onValueChanged;

    int value() const { return value_; }
    // Clamped to the options; listeners run when it changed. The caption follows on
    // RefreshShownValue (and on the next frame's drawing).
    void setValue(int v);
    void setValueWithoutNotify(int v);
    void RefreshShownValue();
    void ClearOptions() { options.clear(); }
    void AddOptions(const std::vector<std::string>& more) { options.insert(options.end(), more.begin(), more.end()); }

    bool expanded() const { return expanded_; }
    int highlighted() const { return highlighted_; }
    void show();
    void hide();
    // Screen rectangle of option i while the list is open.
    UiRect itemRect(int i) const;
    // True when the point is on the open list (the list then takes the click).
    bool listContains(Vec2 screen) const;

    bool onMove(MoveDirection d) override;
    void onSubmit() override;
    void onPointerClick(Vec2 screen) override;
    void onDeselect() override { hide(); }
    void paintWidget(UiPainter& p, UiResources& r, const UiRect& screen, Vec2 pixelsPerUnit) override;
    // The open list, drawn above every canvas.
    // It opens upwards when there is no room below.
    void paintList(UiPainter& p, UiResources& r, Vec2 screenSize);

    static void Describe(TypeBuilder<Dropdown>& t);

private:
    void drawLabel(UiPainter& p, UiResources& r, const std::string& text, const UiRect& box, Color c);
    int value_ = 0;
    bool expanded_ = false;
    int highlighted_ = 0;
    Vec2 pixelsPerUnit_{1, 1};
    UiRect box_;
    bool opensUp_ = false;
};
