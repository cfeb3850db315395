// The credits text and its scroll geometry: placeholders filled names first, then
// titles; lines and carriage returns kept as written; the screen factor by height.
#include "game/frontend/CreditsControllers.h"

#include <gtest/gtest.h>

namespace {

using C = CreditsControllers;

TEST(CreditsText, NamesFillTheirPlaceholdersByLineNumber) {
    EXPECT_EQ(C::Fill("{{name_1}} {{name_0}}", C::Split("A\nB", '\n'), {}), "B A");
}

TEST(CreditsText, TitlesFillTheirPlaceholdersFromTheBarSeparatedList) {
    EXPECT_EQ(C::Fill("{{title_0}}-{{title_1}}", {}, C::Split("Design|Art", '|')), "Design-Art");
}

TEST(CreditsText, NamesAreFilledBeforeTitlesSoANameMayHoldATitlePlaceholder) {
    EXPECT_EQ(C::Fill("{{name_0}}", {"by {{title_0}}"}, {"Brambel"}), "by Brambel");
}

TEST(CreditsText, UnmatchedPlaceholdersStayAndEmptyEntriesAreKept) {
    EXPECT_EQ(C::Fill("{{name_2}}|{{title_1}}", {"A"}, C::Split("X||", '|')), "{{name_2}}|");
    EXPECT_EQ(C::Split("a||b", '|'), (std::vector<std::string>{"a", "", "b"}));
}

TEST(CreditsText, CarriageReturnsStayAtTheEndOfEachName) {
    auto names = C::Split("Ana\r\nBea\r\n", '\n');
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], "Ana\r");
    EXPECT_EQ(C::Fill("[{{name_1}}]", names, {}), "[Bea\r]");
}

TEST(CreditsText, TheScreenFactorFollowsTheScreenHeight) {
    struct Row {
        float height, factor;
    };
    for (Row r :
         {Row{320, 0.1f}, Row{480, 0.1f}, Row{481, 0.6f}, Row{720, 0.6f}, Row{1080, 0.8f}, Row{1440, 2}, Row{2160, 3}, Row{2161, 2}})
        EXPECT_FLOAT_EQ(C::GetSpeed(r.height), r.factor) << r.height;
    // Speed 2 on a 1080-pixel screen: 1.6 units a frame; ten lines end at 1560.
    EXPECT_FLOAT_EQ(2 * C::GetSpeed(1080), 1.6f);
    EXPECT_FLOAT_EQ(2 * C::GetSpeed(2160), 6.0f);
    EXPECT_FLOAT_EQ(C::GetSpeed(1080) * C::kLineHeight * 10 + C::kEndMargin, 1560);
}

}  // namespace
