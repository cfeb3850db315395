/*
 * Runs TextoUI in a real Engine with the project's assets and checks that a key turns into the
 * text of the chosen language, in the component's own field and in the label beside it.
 * LanguageManager keeps static state, so both tests reset it, install a language source before the
 * first frame and reset it again at the end. The component types are registered before the scene
 * is read, as the reader finds them by type name.
 */
#include <gtest/gtest.h>

#include "game/localization/LanguageManager.h"
#include "game/localization/TextoUI.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetModule.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/SceneReader.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"

namespace {

TEST(TextoUI, TakesItsKeyFromTheSceneAndLooksItUpOnTheFirstFrameAndOnRequest) {
    Engine engine;
    engine.log().setEchoToStderr(false);
    ComponentRegistry& registry = installAssets(engine, BR_ASSET_DIR);
    registerLocalizationComponents(registry);
    LanguageManager::reset();
    // The first source fixes the language, so the expected words do not depend on the machine that
    // runs the test.
    LanguageManager::setSources({[] { return SystemLanguage::Italian; }, nullptr, [] { return nullptr; }});

    LoadContext ctx(engine, engine.services().get<AssetDatabase>());
    SceneReader reader(ctx, registry);
    reader.readScene(engine.activeScene(), Json::parse(R"({"objects": [{"name": "Title", "components": [
        {"type": "TextoUI", "key": "ui_options", "textMeshes": "RichText"}]}]})"),
                     "test.scene.json");
    ASSERT_FALSE(ctx.failed()) << ctx.faults().front().text();
    TextoUI* label = engine.activeScene().findObjectOfType<TextoUI>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textMeshes, TextMeshes::RichText);
    // Reading the scene only fills in the fields; the lookup waits for the first frame.
    EXPECT_EQ(label->text, "");

    engine.runFrame(0.02f);
    EXPECT_EQ(label->text, "Opzioni");

    label->key = "ui_quit";
    // Called by name through the registry, so this covers the registration of UpdateText as well
    // as the method.
    EXPECT_TRUE(registry.invoke(*label, "UpdateText", Argument{}));
    EXPECT_EQ(label->text, "Esci");
    LanguageManager::reset();
}

}  // namespace

namespace {

TEST(TextoUI, WritesIntoTheLabelKindItNames) {
    Engine engine;
    engine.log().setEchoToStderr(false);
    ComponentRegistry& registry = installAssets(engine, BR_ASSET_DIR);
    registerLocalizationComponents(registry);
    registerUiComponents(registry);
    LanguageManager::reset();
    LanguageManager::setSources({[] { return SystemLanguage::Spanish; }, nullptr, [] { return nullptr; }});
    Scene& scene = engine.activeScene();
    GameObject& rich = scene.createObject("Rich");
    rich.addComponent<RichTextLabel>();
    auto& richText = rich.addComponent<TextoUI>();
    richText.key = "ui_options";
    // The kind must match the label on the same object. The two objects use different keys, so a
    // mixed-up result would show.
    richText.textMeshes = TextMeshes::RichText;
    GameObject& basic = scene.createObject("Basic");
    basic.addComponent<Text>();
    auto& basicText = basic.addComponent<TextoUI>();
    basicText.key = "ui_quit";
    basicText.textMeshes = TextMeshes::BasicText;
    engine.runFrame(0.02f);
    EXPECT_EQ(rich.getComponent<RichTextLabel>()->text, "Opciones");
    EXPECT_EQ(basic.getComponent<Text>()->text, "Salir");
    LanguageManager::reset();
}

}  // namespace
