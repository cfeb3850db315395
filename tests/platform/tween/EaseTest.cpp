// Every easing curve starts at 0, ends at 1 and passes its midpoint value.
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

namespace {

// Checks evaluateEase against a table that pairs a curve with its value halfway through. The first
// test walks the table and samples each curve at 0, 1 and 0.5; the second passes fractions below 0
// and above 1.
struct Case {
    Ease ease;
    float mid;
};

// An Out curve mirrors its In curve, so their midpoints add up to 1: InBack gives -0.0876975 and
// OutBack 1.0876975.
const Case kCases[] = {
    {Ease::Linear, 0.5f},          {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},      {Ease::InOutQuad, 0.5f},
    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},      {Ease::InOutCubic, 0.5f},    {Ease::InQuart, 0.0625f},
    {Ease::OutQuart, 0.9375f},     {Ease::InOutQuart, 0.5f},      {Ease::InQuint, 0.03125f},   {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},      {Ease::InSine, 0.292893f},     {Ease::OutSine, 0.707107f},  {Ease::InOutSine, 0.5f},
    {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},     {Ease::InOutExpo, 0.5f},     {Ease::InCirc, 0.133975f},
    {Ease::OutCirc, 0.866025f},    {Ease::InOutCirc, 0.5f},       {Ease::InBounce, 0.234375f}, {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},     {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f}, {Ease::InOutBack, 0.5f},
    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f}, {Ease::InOutElastic, 0.5f},  {Ease::Spring, 1.05101f},
};

TEST(Ease, EveryCurveRunsFromZeroToOneThroughItsMidpoint) {
    // A name added to the enum's list without a row here stops the build.
    static_assert(std::size(kCases) == std::size(EnumNames<Ease>::values));
    for (const Case& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_FLOAT_EQ(evaluateEase(c.ease, 0), 0);
        EXPECT_FLOAT_EQ(evaluateEase(c.ease, 1), 1);
        EXPECT_NEAR(evaluateEase(c.ease, 0.5f), c.mid, 1e-4f);
    }
}

TEST(Ease, FractionsOutsideTheTweenAreClamped) {
    // The fraction is clamped, not the result: OutBack still passes 1 on its way, as its midpoint
    // shows.
    EXPECT_FLOAT_EQ(evaluateEase(Ease::OutBack, -2), 0);
    EXPECT_FLOAT_EQ(evaluateEase(Ease::InElastic, 3), 1);
}

}  // namespace
