/*
 * Ties front-end component classes to the names under which the component registry knows them, in
 * a single function that keeps no state of its own.
 */
#include "game/frontend/FrontendComponents.h"

#include "game/frontend/AnimationAppear.h"
#include "game/frontend/AnimationManager.h"
#include "game/frontend/ControlsPage.h"
#include "game/frontend/CreditsControllers.h"
#include "game/frontend/LogoManager.h"
#include "game/frontend/MainMenuController.h"
#include "game/frontend/PlataformManager.h"
#include "game/frontend/PreferenceControls.h"
#include "game/frontend/TimedEvent.h"
#include "game/frontend/TutorialManager.h"
#include "game/frontend/UIArrowSelector.h"
#include "game/frontend/UIAutoSelector.h"
#include "platform/assets/ComponentRegistry.h"

// Each name is the bare class name, so LogoManager is entered without its namespaces. The name is
// a separate string that does not follow a renamed class. A new type needs both its include above,
// as add takes the class itself as template argument, and a line here.
void registerFrontendComponents(ComponentRegistry& registry) {
    registry.add<AnimationAppear>("AnimationAppear");
    registry.add<AnimationManager>("AnimationManager");
    registry.add<Brambel::Utils::Logo::LogoManager>("LogoManager");
    registry.add<PlataformManager>("PlataformManager");
    registry.add<TimedEvent>("TimedEvent");
    registry.add<MainMenuController>("MainMenuController");
    registry.add<CreditsControllers>("CreditsControllers");
    registry.add<UIAutoSelector>("UIAutoSelector");
    registry.add<TutorialManager>("TutorialManager");
    registry.add<UIArrowSelector>("UIArrowSelector");
    registry.add<PreferenceChoice>("PreferenceChoice");
    registry.add<PreferenceSlider>("PreferenceSlider");
    registry.add<AccessibilityTab>("AccessibilityTab");
    registry.add<ControlsPage>("ControlsPage");
    registry.add<BindingButton>("BindingButton");
}
