/*
 * Flips the stored ghost preference on a click and rewrites the button's label from it. The label
 * is also refreshed at each enabling, so a switch on another panel catches up when its panel is
 * shown again.
 */
#include "game/ghost/GhostToggle.h"

#include "game/ghost/GhostPreference.h"
#include "game/ghost/LevelGhosts.h"
#include "game/ghost/RaceTimeLabel.h"
#include "game/localization/LanguageManager.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"

void GhostToggle::OnEnable() { refreshLabel(); }

void GhostToggle::Toggle() {
    const bool on = !ghost::shown(engine());
    // LevelGhosts::setShown stores the preference as well as switching the bodies, so the direct
    // write is needed only outside a level.
    if (LevelGhosts* ghosts = LevelGhosts::find(engine())) ghosts->setShown(on);
    else ghost::setShown(engine(), on);
    refreshLabel();
}

void GhostToggle::refreshLabel() {
    if (RichTextLabel* l = label.get()) l->setText(LanguageManager::GetText(ghost::shown(engine()) ? onKey : offKey));
}

void GhostToggle::Describe(TypeBuilder<GhostToggle>& t) {
    t.field("label", &GhostToggle::label)
        .field("onKey", &GhostToggle::onKey)
        .field("offKey", &GhostToggle::offKey)
        .operation("Toggle", &GhostToggle::Toggle);
}

void registerGhostComponents(ComponentRegistry& registry) {
    registry.add<GhostToggle>("GhostToggle");
    registry.add<RaceTimeLabel>("RaceTimeLabel");
}
