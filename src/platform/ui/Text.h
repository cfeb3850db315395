// Text of the interface: the standard text element (Text, plain) and the rich text
// label (RichTextLabel, with <b>, <i>, <color>, <size> and <br> tags). Both wrap and
// align inside their rectangle; with best fit on, a text too big for its rectangle
// shrinks (down to a minimum size) until it fits.
#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

#include <string>

template <class T>
class TypeBuilder;

class TextGraphic : public Graphic {
public:
    std::string text;
    float fontSize = 36;
    bool bold = false;
    bool italic = false;
    TextAlign alignment = TextAlign::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
    bool bestFit = false;
    float minFontSize = 10;
    // An outline round every glyph (canvas units; 0: none) and a shade below-right of
    // it: what keeps a title or a text over the 3D world legible on anything.
    Color outlineColor{0.12f, 0.09f, 0.17f, 1};
    float outlineWidth = 0;
    Color shadowColor{0, 0, 0, 0};  // no alpha: no shade
    Vec2 shadowOffset{0, 6};        // canvas units, right and down

    void setText(std::string t) { text = std::move(t); }
    // The runs this label shows.
    std::vector<TextRun> runs() const;
    // Layout in canvas units inside a rectangle of that size (best fit applied), every
    // size (the font's, the minimum, a run's own) times `scale`: the player's text size.
    // A text that does not fit its box at a scale above 1 grows as far as the box holds
    // it, never below its layout at scale 1.
    TextLayoutResult layout(const Fonts& fonts, Vec2 size, float scale = 1) const;
    // True when laid-out text reaches outside a rectangle of `size`.
    static bool overflows(const TextLayoutResult& r, Vec2 size);
    void paint(const UiPaint& p) override;

    template <class T>
    static void describeText(TypeBuilder<T>& t);

protected:
    virtual bool markup() const = 0;

private:
    // The last layout and what it was made from: most labels keep their text and
    // rectangle for many frames, and laying out (kerning above all) is the dear part.
    struct LayoutKey {
        std::string text;
        float fontSize, lineSpacing, minFontSize, scale;
        Color color;
        bool bold, italic, wrap, markup, bestFit;
        TextAlign alignment;
        Vec2 size;
        const Font* regular;
        const Font* boldFont;
        bool operator==(const LayoutKey&) const = default;
    };
    const TextLayoutResult& cachedLayout(const Fonts& fonts, Vec2 size, float scale);
    // Best fit with every size times `factor`.
    TextLayoutResult fitted(const std::vector<TextRun>& base, const Fonts& fonts, Vec2 size, float factor) const;
    LayoutKey cacheKey_{};
    TextLayoutResult cached_;
    bool cacheValid_ = false;
};

class Text : public TextGraphic {
public:
    static void Describe(TypeBuilder<Text>& t);

protected:
    bool markup() const override { return false; }
};

class RichTextLabel : public TextGraphic {
public:
    static void Describe(TypeBuilder<RichTextLabel>& t);

protected:
    bool markup() const override { return true; }
};
