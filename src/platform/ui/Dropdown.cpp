/*
 * Keeps one chosen index into a list of options and draws both the closed box and the open list.
 * Opening copies the choice into a separate highlight, which arrow moves change freely; only a
 * submit or a click on a row turns it into the value and runs the listeners. Painting feeds input:
 * paintWidget stores the box and scale, paintList then picks the opening direction, and itemRect
 * derives from these the rows that both drawing and hit tests use.
 */
#include "platform/ui/Dropdown.h"

#include "platform/assets/TypeBuilder.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiResources.h"

#include <algorithm>

// With three options, 7 becomes 2 and -1 becomes 0; an empty list gives 0, which is then no valid
// index, so readers still check the bounds.
void Dropdown::setValueWithoutNotify(int v) { value_ = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1); }

void Dropdown::setValue(int v) {
    int before = value_;
    setValueWithoutNotify(v);
    // Compared after clamping: asking for 7 while the last of three options is chosen notifies
    // nobody.
    if (value_ != before) onValueChanged.Invoke();
}

void Dropdown::RefreshShownValue() {
    // The options can shrink without value_ following, so an index past the end blanks the
    // caption.
    if (TextGraphic* t = captionText.get()) t->text = value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[value_] : "";
}

void Dropdown::show() {
    if (!IsInteractable() || options.empty()) return;
    expanded_ = true;
    highlighted_ = value_;
}
void Dropdown::hide() { expanded_ = false; }

UiRect Dropdown::itemRect(int i) const {
    int n = static_cast<int>(options.size());
    // For a box at y 200, 40 high, with three options, the rows start at 240, 280 and 320
    // downwards, or at 80, 120 and 160 upwards. Option 0 is the top row either way.
    float y = opensUp_ ? box_.y - box_.h * (n - i) : box_.y + box_.h * (i + 1);
    return {box_.x, y, box_.w, box_.h};
}

bool Dropdown::listContains(Vec2 p) const {
    if (!expanded_) return false;
    if (options.empty()) return false;
    UiRect first = itemRect(0);
    UiRect all{first.x, first.y, first.w, first.h * options.size()};
    return all.contains(p);
}

bool Dropdown::onMove(MoveDirection d) {
    // False lets the event system move the selection to another control.
    if (!expanded_) return false;
    int n = static_cast<int>(options.size());
    if (d == MoveDirection::Down) highlighted_ = std::min(n - 1, highlighted_ + 1);
    if (d == MoveDirection::Up) highlighted_ = std::max(0, highlighted_ - 1);
    return true;  // an open list keeps the selection
}

void Dropdown::onSubmit() {
    if (!expanded_) {
        show();
        return;
    }
    // Closed before the value is set, so listeners already see the list shut.
    hide();
    setValue(highlighted_);
    RefreshShownValue();
}

void Dropdown::onPointerClick(Vec2 p) {
    if (!expanded_) {
        show();
        return;
    }
    // A click on the box itself while the list is open matches no row and just closes it.
    for (int i = 0; i < static_cast<int>(options.size()); ++i)
        if (itemRect(i).contains(p)) {
            highlighted_ = i;
            onSubmit();
            return;
        }
    hide();
}

void Dropdown::drawLabel(UiPainter& p, UiResources& r, const std::string& text, const UiRect& box, Color c) {
    const Fonts& fonts = r.fonts();
    if (!fonts.regular || text.empty()) return;
    // At the player's text size, but never wider or higher than the box (a choice is a
    // word or two: it shrinks back towards the designed size before it would spill).
    float width = box.w / pixelsPerUnit_.x - 24, height = box.h / pixelsPerUnit_.y;
    float size = fontSize * r.textScale();
    auto lay = [&](float at) {
        return layoutText({TextRun{text, TextStyle{at, c, false, false}, false}}, fonts, width, height, TextAlign::MiddleLeft, false);
    };
    // Shrinks by 8 percent a step, never below fontSize: 48 over a designed 32 goes 44.2, 40.6,
    // 37.4, 34.4, 32. Text too large even then is drawn as it is.
    TextLayoutResult layout = lay(size);
    for (int i = 0; i < 8 && size > fontSize && (layout.width > width || layout.height > height); ++i)
        layout = lay(size = std::max(fontSize, size * 0.92f));
    std::vector<GlyphQuad> quads;
    constexpr float inv = 1.0f / GlyphAtlas::kSize;
    // Glyph images are made at the final pixel size, so below only the layout's positions are
    // scaled; image offsets and sizes are already pixels.
    int px = std::max(1, static_cast<int>(size * pixelsPerUnit_.y + 0.5f));
    for (auto& g : layout.glyphs) {
        if (g.codepoint == ' ') continue;
        const GlyphImage& img = fonts.regular->glyph(g.codepoint, px, r.atlas());
        if (!img.valid) continue;
        quads.push_back({{box.x + 12 * pixelsPerUnit_.x + g.x * pixelsPerUnit_.x + img.offsetX,
                          box.y + g.baseline * pixelsPerUnit_.y + img.offsetY, float(img.w), float(img.h)},
                         {img.x * inv, img.y * inv, img.w * inv, img.h * inv},
                         c});
    }
    if (!quads.empty()) p.drawGlyphs(r.atlas(), quads);
}

void Dropdown::paintWidget(UiPainter& p, UiResources& r, const UiRect& s, Vec2 k) {
    box_ = s;
    pixelsPerUnit_ = k;
    Graphic* g = tintTarget();  // when there is one, it is the box
    Color tint = g ? g->tint : Color::white();
    if (!g) p.drawRect(s, Color(boxColor.r * tint.r, boxColor.g * tint.g, boxColor.b * tint.b, boxColor.a * tint.a));
    if (!captionText && value_ < static_cast<int>(options.size())) drawLabel(p, r, options[value_], s, textColor);
}

void Dropdown::paintList(UiPainter& p, UiResources& r, Vec2 screenSize) {
    if (!expanded_) return;
    // Decided where it is drawn, so the clicks of the next frame find the same rows.
    float n = static_cast<float>(options.size());
    // Upwards only if the rows overflow below and fit above. A 60 high box at y 900 with five
    // options on a 1080 screen would end at 1260, so the list starts at 600 instead.
    opensUp_ = box_.y + box_.h * (n + 1) > screenSize.y && box_.y - box_.h * n >= 0;
    if (options.empty()) return;
    // The list is opaque whatever the box's alpha: nothing behind it shows through.
    Color solid = boxColor;
    solid.a = 1;
    UiRect first = itemRect(0);
    UiRect all{first.x, first.y, first.w, first.h * n};
    float k = pixelsPerUnit_.x;
    if (sprite.empty()) {
        p.drawRect(all, solid);
    } else {
        // The shadow goes first so that the frame covers its middle.
        float spread = Image::kShadowSpread * k;
        p.drawImage({all.x - spread + 5 * k, all.y - spread + 7 * k, all.w + 2 * spread, all.h + 2 * spread}, Image::kShadowSprite,
                    {0, 0, 0, 0.45f}, Vec4(Image::kShadowBorder), k);
        p.drawImage(all, sprite, solid, Vec4(border), k);
    }
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        UiRect item = itemRect(i);
        if (i == highlighted_) {
            float inset = 6 * k;
            UiRect row{item.x + inset, item.y + inset * 0.5f, item.w - 2 * inset, item.h - inset};
            if (sprite.empty()) p.drawRect(item, listHighlightColor);
            else p.drawImage(row, sprite, listHighlightColor, Vec4(border), k);
        }
        drawLabel(p, r, options[i], item, textColor);
    }
}

void Dropdown::Describe(TypeBuilder<Dropdown>& t) {
    describeSelectable(t);
    // The value field is bound to value_ directly, without setValue's clamp or listeners; the
    // SetValue operation has both.
    t.field("options", &Dropdown::options)
        .field("value", &Dropdown::value_)
        .field("captionText", &Dropdown::captionText)
        .field("fontSize", &Dropdown::fontSize)
        .field("boxColor", &Dropdown::boxColor)
        .field("textColor", &Dropdown::textColor)
        .field("listHighlightColor", &Dropdown::listHighlightColor)
        .field("sprite", &Dropdown::sprite)
        .field("border", &Dropdown::border)
        .field("onValueChanged", &Dropdown::onValueChanged)
        .operation("RefreshShownValue", &Dropdown::RefreshShownValue)
        .operation("SetValue", &Dropdown::setValue);
}
