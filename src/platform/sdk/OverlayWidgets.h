// Small builders for the stand-ins' overlays (advertisement, achievements): the
// widgets are made in code, not from a scene file, since the overlays belong to no scene.
#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

class GameObject;

namespace overlay_widgets {

// A rectangle anchored and pivoted at `anchor` of its parent.
RectTransform& place(GameObject& o, Vec2 anchor, Vec2 position, Vec2 size);
// A label that never catches the pointer.
Text& label(GameObject& o, std::string text, float size, Color color, TextAlign align, bool bold = false);
// A plain coloured panel; `catchesPointer` keeps clicks from reaching what lies under it.
Image& panel(GameObject& o, Color color, bool catchesPointer);

}  // namespace overlay_widgets
