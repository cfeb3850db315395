/*
 * Checks, without an engine or a GPU, how a renderer's name sorts it into a class and how that
 * class, the quality level and the shadow resolution decide the preset and the shadow map size.
 * The second test changes one settings object step by step, so its expectations depend on the
 * order of the calls. It then compares neighbouring levels through the static presetFor, which
 * needs no object.
 */
#include "platform/render/QualitySettings.h"

#include <gtest/gtest.h>

namespace {

TEST(QualitySettings, RendererNamesAreSortedIntoGpuAndSoftware) {
    struct Case {
        const char* name;
        RendererClass expected;
    };
    // "Mesa" alone decides nothing, as it occurs in both a software and a GPU row; an empty name
    // counts as a GPU.
    const Case cases[] = {
        {"OpenGL ES 3.2 Mesa 22.3.6 (llvmpipe (LLVM 15.0.6, 256 bits))", RendererClass::Software},
        {"OpenGL ES 3.1 (softpipe)", RendererClass::Software},
        {"OpenGL ES 3.0 SwiftShader 4.1.0 (Google SwiftShader)", RendererClass::Software},
        {"OpenGL ES 3.2 (Mali-G78)", RendererClass::Gpu},
        {"OpenGL ES 3.2 V@0502.0 (Adreno (TM) 650)", RendererClass::Gpu},
        {"OpenGL ES 3.2 Mesa 23.1 (AMD Radeon RX 6600)", RendererClass::Gpu},
        {"", RendererClass::Gpu},
    };
    for (const auto& c : cases) EXPECT_EQ(QualitySettings::classify(c.name), c.expected) << c.name;
}

TEST(QualitySettings, TheRendererPicksThePresetsAndTheShadowMapLimit) {
    QualitySettings q;
    EXPECT_EQ(q.qualityLevel(), 2);
    EXPECT_GT(q.preset().antiAliasing, 0) << "a GPU's high preset multisamples";
    EXPECT_EQ(q.shadowMapSize(), 2048);
    q.setRenderer(RendererClass::Software);
    for (int level = 0; level < QualitySettings::kPresetCount; ++level)
        EXPECT_EQ(QualitySettings::presetFor(level, RendererClass::Software).antiAliasing, 0) << level;
    EXPECT_EQ(q.shadowMapSize(), 1024);
    EXPECT_EQ(q.preset().softShadowTaps, 1) << "one bilinear look-up on a CPU";
    q.setQualityLevel(0);
    EXPECT_EQ(q.shadowMapSize(), 512);
    // The size is already 512 at level 0, and resolution 0 leaves it there.
    q.setShadowResolution(0);
    EXPECT_EQ(q.shadowMapSize(), 512);
    // Each step of the options still goes up or stays on every renderer.
    for (RendererClass r : {RendererClass::Gpu, RendererClass::Software})
        for (int level = 1; level < QualitySettings::kPresetCount; ++level) {
            const QualityPreset& lower = QualitySettings::presetFor(level - 1, r);
            const QualityPreset& higher = QualitySettings::presetFor(level, r);
            EXPECT_GE(higher.shadowDistance, lower.shadowDistance);
            EXPECT_GE(higher.drawDistance, lower.drawDistance);
            EXPECT_GE(higher.shadowMapLimit, lower.shadowMapLimit);
            EXPECT_GE(higher.renderScale, lower.renderScale);
        }
}

}  // namespace
