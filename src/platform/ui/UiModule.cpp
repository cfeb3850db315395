/*
 * Wires the interface into an engine as a set of services, one of which also joins the engine's
 * systems, and registers the component types by name. UiSystem doubles as the mark of a finished
 * install: it is looked up first and created last.
 */
#include "platform/ui/UiModule.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DeviceNavigation.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/OverlayActions.h"
#include "platform/ui/PanelFocus.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenFader.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SelectOnEnable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toast.h"
#include "platform/ui/UiSystem.h"

UiSystem& installUi(Engine& engine) {
    if (auto* existing = engine.services().find<UiSystem>()) return *existing;
    // Looked up at install time, so an asset database added later does not change the folder
    // passed on.
    auto* assets = engine.services().find<AssetDatabase>();
    std::filesystem::path folder = assets ? assets->root() : std::filesystem::path(BR_ASSET_DIR);
    // The selection system must exist before the input devices can be connected to it.
    connectInputDevices(engine, engine.services().emplace<EventSystem>());
    engine.services().emplace<Toast>();
    engine.services().emplace<ScreenFader>(engine);
    auto& ui = engine.services().emplace<UiSystem>(engine, folder);
    engine.addSystem(ui);
    return ui;
}

// Each type is registered under the string given here; the shared bases Selectable and TextGraphic
// have no entry of their own.
void registerUiComponents(ComponentRegistry& r) {
    r.add<RectTransform>("RectTransform");
    r.add<Canvas>("Canvas");
    r.add<RectMask>("RectMask");
    r.add<Image>("Image");
    r.add<Text>("Text");
    r.add<RichTextLabel>("RichTextLabel");
    r.add<Button>("Button");
    r.add<Slider>("Slider");
    r.add<Dropdown>("Dropdown");
    r.add<ScrollView>("ScrollView");
    r.add<ToastAction>("ToastAction");
    r.add<FadeAction>("FadeAction");
    r.add<SelectOnEnable>("SelectOnEnable");
    r.add<PanelFocus>("PanelFocus");
}
