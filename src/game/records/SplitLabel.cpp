/*
 * Shows a split difference for a limited time. show fills the label, opens the box and starts a
 * countdown, which OnUpdate runs down by the frame time until it closes the box. A new show during
 * the countdown restarts it.
 */
#include "game/records/SplitLabel.h"

#include "platform/core/Engine.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <cstdlib>

namespace {
// Both read at 4.5 : 1 or better on the HUD's dark boxes.
const Color kAhead{0.36f, 0.9f, 0.42f, 1};
const Color kBehind{1.0f, 0.45f, 0.42f, 1};
}  // namespace

std::string SplitLabel::format(int d) {
    int a = std::abs(d);
    // The sign is written apart from the digits because -50 / 100 is 0 and would lose it: -50
    // gives "-0.50".
    return fmt::format("{}{}.{:02d}", d < 0 ? "-" : "+", a / 100, a % 100);
}

void SplitLabel::OnStart() {
    // If show came before the first frame, left_ is already positive and the box stays open.
    if (left_ <= 0)
        if (GameObject* b = box.get()) b->setActive(false);
}

void SplitLabel::show(int d) {
    if (RichTextLabel* l = label.get()) {
        l->setText(format(d));
        l->color = d < 0 ? kAhead : kBehind;
    }
    if (GameObject* b = box.get()) b->setActive(true);
    left_ = seconds;
}

void SplitLabel::OnUpdate() {
    if (left_ <= 0) return;
    left_ -= static_cast<float>(engine().time().deltaTime());
    if (left_ <= 0)
        if (GameObject* b = box.get()) b->setActive(false);
}

void SplitLabel::Describe(TypeBuilder<SplitLabel>& t) {
    t.field("box", &SplitLabel::box).field("label", &SplitLabel::label).field("seconds", &SplitLabel::seconds);
}
