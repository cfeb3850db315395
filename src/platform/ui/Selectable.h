// Base of the widgets that take the selection: the interactable flag, the states
// (normal, highlighted, pressed, selected, disabled) tinting a target graphic and
// scaling the widget (selected a little larger, pressed a little smaller, tweened on
// the real clock so it works while the game is paused), and where keyboard and
// gamepad navigation goes from here.
#pragma once

#include "platform/assets/EnumNames.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/ui/Graphic.h"

template <class T>
class TypeBuilder;
class UiPainter;
class UiResources;

enum class NavigationMode { Automatic, Explicit, None };
template <>
struct EnumNames<NavigationMode> {
    static constexpr std::pair<NavigationMode, const char*> values[] = {
        {NavigationMode::Automatic, "Automatic"}, {NavigationMode::Explicit, "Explicit"}, {NavigationMode::None, "None"}};
};

enum class MoveDirection { Left, Right, Up, Down };

class Selectable : public Component {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // empty: the graphic on this object
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float selectedScale = 1.06f;
    float pressedScale = 0.96f;
    float stateSeconds = 0.1f;  // how long the scale takes from one state to the next
    NavigationMode navigation = NavigationMode::Automatic;
    Ref<GameObject> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;

    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    void setInteractable(bool on) { interactable = on; }

    // Input, called by the selection system. A widget that uses a move itself (a
    // slider's left and right) returns true so navigation does not happen.
    virtual bool onMove(MoveDirection) { return false; }
    virtual void onSubmit() {}
    virtual void onPointerDown(Vec2 /*screen*/) {}
    virtual void onPointerDrag(Vec2 /*screen*/) {}
    virtual void onPointerClick(Vec2 /*screen*/) { onSubmit(); }
    virtual void onScroll(float) {}
    virtual void onDeselect() {}
    // Widgets that draw their own parts (slider track, drop-down box).
    virtual void paintWidget(UiPainter&, UiResources&, const UiRect& /*screen*/, Vec2 /*pixelsPerUnit*/) {}

    // The graphic the colour states go to: the target graphic, else this object's.
    Graphic* tintTarget() const;
    // Sets the colour state on the target graphic, and the scale the state aims at.
    void applyTint(bool selected, bool hovered, bool pressed);
    // Moves the drawn scale towards the state's by `seconds` of real time.
    void advanceState(float seconds);
    // The scale the widget is drawn at now (about its rectangle's middle).
    float stateScale() const { return stateScale_; }
    // Where the selection frame goes around a widget drawn in `screen` (a slider's
    // handle reaches past its ends).
    virtual UiRect selectionFrame(const UiRect& screen) const { return screen; }

    template <class T>
    static void describeSelectable(TypeBuilder<T>& t);

private:
    float stateScale_ = 1;
    float targetScale_ = 1;
};

template <class T>
void Selectable::describeSelectable(TypeBuilder<T>& t) {
    t.field("interactable", &T::interactable)
        .field("targetGraphic", &T::targetGraphic)
        .field("normalColor", &T::normalColor)
        .field("highlightedColor", &T::highlightedColor)
        .field("pressedColor", &T::pressedColor)
        .field("selectedColor", &T::selectedColor)
        .field("disabledColor", &T::disabledColor)
        .field("selectedScale", &T::selectedScale)
        .field("pressedScale", &T::pressedScale)
        .field("stateSeconds", &T::stateSeconds)
        .field("navigation", &T::navigation)
        .field("selectOnUp", &T::selectOnUp)
        .field("selectOnDown", &T::selectOnDown)
        .field("selectOnLeft", &T::selectOnLeft)
        .field("selectOnRight", &T::selectOnRight);
}
