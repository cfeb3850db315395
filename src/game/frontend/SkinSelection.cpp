/*
 * Drives the skin page: it builds a preview of the skin at skinPosition, steps through the
 * collection, and unlocks a skin in return for a rewarded advertisement. The Unlock flags in the
 * shared collection are the state the page works from; they are filled from the save by
 * RestoreSkinUnlocks and written back by storeUnlocks after each reward. AddSkin only builds and
 * labels a preview, so ChangeSkin and ResetPage destroy the old one first. The owning menu
 * restores the flags, starts the watcher and resets the page when it is left.
 */
#include "game/frontend/SkinSelection.h"

#include "game/data/Save.h"
#include "game/data/SkinUnlocks.h"
#include "game/localization/LanguageManager.h"
#include "game/player/SimpleCharacterControl.h"
#include "game/services/AdsManager.h"
#include "platform/anim/Animator.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toast.h"

#include <fmt/format.h>

#include <exception>

using Brambel::ScriptableObjects::Model::SkinSave;

namespace {

constexpr float kSparkSeconds = 1;
constexpr float kUnlockToastSeconds = 6;

void setShown(const Ref<GameObject>& o, bool shown) {
    if (GameObject* g = o.get()) g->setActive(shown);
}

void setInteractable(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.get())
        if (auto* b = g->getComponent<Button>()) b->setInteractable(on);
}

void toast(Engine& engine, const std::string& key) {
    if (auto* t = engine.services().find<Toast>())
        t->show(LanguageManager::GetText(key), kUnlockToastSeconds, Color(0, 1, 0, 1), ToastPosition::TopCenter);
}

}  // namespace

// A missing collection counts as zero skins, so the range checks reject every position.
int SkinSelection::skinCount() const { return skinsCollecion ? static_cast<int>(skinsCollecion->Skins.size()) : 0; }

int SkinSelection::CheckSkinLocks() const {
    int locked = 0;
    // Without a collection the result is 0, which also ends the reward watcher and keeps further
    // advertisements from being requested.
    if (skinsCollecion)
        for (const auto& s : skinsCollecion->Skins) locked += s.Unlock ? 0 : 1;
    return locked;
}

void SkinSelection::RestoreSkinUnlocks() {
    if (::Save* save = Save.get(); save && skinsCollecion) restoreSkinUnlocks(*save, *skinsCollecion);
}

// Shows the skin at pos without changing skinPosition. The reference to an earlier preview is
// overwritten, so the caller must have destroyed that one already. A position outside 0 to count -
// 1 is logged and leaves the page as it was.
void SkinSelection::AddSkin(int pos) {
    if (!skinsCollecion || pos < 0 || pos >= skinCount()) {
        logError(fmt::format("There is no skin {} to show", pos));
        return;
    }
    const auto& skin = skinsCollecion->Skins[static_cast<std::size_t>(pos)];
    GameObject* stage = playerSelectorPosition.get();
    GameObject* preview = instantiate(skin.SkinTemplate, stage ? &stage->transform() : nullptr);
    playerSelector.reset(preview);
    if (preview) {
        // Hidden while it is moved and turned to match the stage, so it does not appear in the
        // template's own pose first. The tweens have a duration of 0.
        preview->setActive(false);
        if (stage) {
            Tweens::of(engine()).move(*preview, *stage, 0);
            Tweens::of(engine()).rotate(*preview, stage->transform().eulerAngles(), 0);
        }
        preview->setActive(true);
        // A still display model: no input, no physics pushing it about, standing.
        if (auto* control = preview->getComponent<SimpleCharacterControl>()) {
            control->m_isGrounded = true;
            control->setEnabled(false);
        }
        if (auto* body = preview->getComponent<Rigidbody>()) body->isKinematic = true;
        if (auto* animator = preview->getComponent<Animator>()) animator->SetBool("Grounded", true);
    }
    // The text keys are built from the place in the collection: pos 2 reads player_character_2 and
    // player_character_history_2. Reordering Skins therefore means reordering the language texts
    // too.
    if (auto* l = characterName.get()) l->setText(LanguageManager::GetText(fmt::format("player_character_{}", pos)));
    if (auto* l = CharacterDescription.get()) l->setText(LanguageManager::GetText(fmt::format("player_character_history_{}", pos)));
    if (auto* p = portrait.get()) p->sprite = skin.spritePortraid;

    // The lock icon, the unlock button and the advertisement hint show for a locked skin, the
    // select button for an unlocked one; OnUserEarnedReward makes the same switch by hand.
    setShown(lockIcon, !skin.Unlock);
    if (skin.Unlock) {
        setShown(buttonUnlock, false);
        setShown(buttonSelected, true);
        setShown(txtAds, false);
    } else {
        setShown(buttonSelected, false);
        setShown(buttonUnlock, true);
        // A reward turns this button off, so it must be made pressable again for the next locked
        // skin.
        setInteractable(buttonUnlock, true);
        setShown(txtAds, true);
    }
}

// Direction 1 steps right and 0 steps left. Any other value keeps the position but still rebuilds
// the preview.
void SkinSelection::ChangeSkin(int direction) {
    const int n = skinCount();
    if (direction == 1) {
        // With three skins, a step from 1 gives 2 and enables the left button; 2 equals n - 1, so
        // the right button is then disabled. Another call stays at 2.
        if (skinPosition < n - 1) {
            ++skinPosition;
            setInteractable(buttonSkinLeft, true);
        }
        if (skinPosition == n - 1) setInteractable(ButtonSkinRight, false);
        else setInteractable(buttonSkinLeft, true);
    } else if (direction == 0) {
        if (skinPosition > 0) --skinPosition;
        if (skinPosition == 0) setInteractable(buttonSkinLeft, false);
        else setInteractable(ButtonSkinRight, true);
    }
    if (auto* s = scrollRect.get()) s->setVerticalNormalizedPosition(1);
    // Must come before AddSkin, which replaces the reference held in playerSelector.
    if (GameObject* old = playerSelector.get()) engine().destroy(*old);
    playerSelector.reset();
    AddSkin(skinPosition);
}

void SkinSelection::SkinAnimation() {
    if (GameObject* p = playerSelector.get())
        if (auto* animator = p->getComponent<Animator>()) animator->SetTrigger("Wave");
}

void SkinSelection::UnlockSkin() {
    try {
        ::AdsManager* ads = AdsManager.get();
        if (!ads || !ads->RewardedAdIsLoad()) {
            // The button says why nothing happens, and asks for another
            // advertisement.
            toast(engine(), "ui_toast_adsrewards_unavailable");
            if (ads) ads->LoadRewardedAd();
            return;
        }
        if (ads->_rewardedAd && ads->_rewardedAd->canShowAd()) {
            // The reward may arrive after the page has gone, so the callback holds a Ref and
            // checks it instead of capturing this.
            Ref<SkinSelection> self(this);
            ads->_rewardedAd->show([self](const Reward&) {
                if (SkinSelection* page = self.get()) page->OnUserEarnedReward();
            });
        }
    } catch (const std::exception& e) {
        logError(std::string("Exception: ") + e.what());
    }
}

// Runs when the advertisement grants its reward. The flag is set in memory first, then the buttons
// follow, then the remaining locks are counted, and the save is written last, so a failed write
// does not undo what the player sees.
void SkinSelection::OnUserEarnedReward() {
    if (!skinsCollecion || skinPosition < 0 || skinPosition >= skinCount()) return;
    setInteractable(buttonUnlock, false);
    skinsCollecion->Skins[static_cast<std::size_t>(skinPosition)].Unlock = true;
    if (sparkUnlock) {
        GameObject* stage = playerSelectorPosition.get();
        // The effect is destroyed after kSparkSeconds, one second.
        if (GameObject* spark = instantiate(sparkUnlock, stage ? &stage->transform() : nullptr)) engine().destroy(*spark, kSparkSeconds);
    }
    setShown(buttonUnlock, false);
    setShown(buttonSelected, true);
    setShown(lockIcon, false);
    // The skin is the player's now: no hint to watch a video under Choose.
    setShown(txtAds, false);
    // Counted after the flag above is set: when the last locked skin opens, the count is 0 and no
    // further advertisement is loaded.
    if (CheckSkinLocks() >= 1)
        if (::AdsManager* ads = AdsManager.get()) ads->LoadRewardedAd();
    toast(engine(), "ui_toast_adsrewards_unlock");
    storeUnlocks();
}

// Uses skinsCollecion without a check of its own; OnUserEarnedReward has already made sure it is
// there.
void SkinSelection::storeUnlocks() {
    ::Save* save = Save.get();
    if (!save) return;
    try {
        // The file is loaded first so that the record's other fields are written back with their
        // stored values.
        save->LoadFile();
        GameData record = save->gameData;
        // Starts an empty list in place of the stored one, so that no skin is entered twice; every
        // skin is then written, locked ones included.
        record.SkinSave.emplace();
        for (const auto& s : skinsCollecion->Skins) record.SkinSave->push_back(SkinSave{s.id, s.Unlock});
        save->SaveFile(record);
    } catch (const std::exception& e) {
        // An unreadable save is never replaced by a blank one: the unlock holds for
        // this run.
        logError(std::string("The unlocked skin could not be stored: ") + e.what());
    }
}

// The host's routine gets the page as a Ref, not a plain pointer, so that the loop can notice when
// the page is gone.
void SkinSelection::StartRewardWatcher(Component& host) { host.startRoutine(CheckRewardedAd(Ref<SkinSelection>(this))); }

Routine SkinSelection::CheckRewardedAd(Ref<SkinSelection> page) {
    // Tested again after each one-second wait; the routine ends once the page is gone or no skin
    // is locked.
    while (page && page->CheckSkinLocks() > 0) {
        co_await WaitForSeconds(1);
        logInfo("Verificando");
        // The unlock button stays pressable without an advertisement: pressing it
        // then says that none is available (UnlockSkin).
    }
}

// Sets the choice in the collection only; nothing is written to the save here.
void SkinSelection::StoreChosenSkin() {
    if (skinsCollecion) skinsCollecion->currentSkin = skinPosition;
}

// Puts the page back to its opening state: no preview, skin 0, left button off and right button
// on. The Unlock flags are not touched.
void SkinSelection::ResetPage() {
    if (GameObject* old = playerSelector.get()) engine().destroy(*old);
    playerSelector.reset();
    skinPosition = 0;
    setInteractable(ButtonSkinRight, true);
    setInteractable(buttonSkinLeft, false);
    if (auto* s = scrollRect.get()) s->setVerticalNormalizedPosition(1);
}

void SkinSelection::Describe(TypeBuilder<SkinSelection>& t) {
    // playerSelector and skinPosition are not listed, being state of the running page.
    // RestoreSkinUnlocks, StartRewardWatcher and ResetPage are not operations either; the menu's
    // controller calls them from code.
    t.field("skinsCollecion", &SkinSelection::skinsCollecion)
        .field("playerSelectorPosition", &SkinSelection::playerSelectorPosition)
        .field("buttonSelected", &SkinSelection::buttonSelected)
        .field("buttonUnlock", &SkinSelection::buttonUnlock)
        .field("buttonSkinLeft", &SkinSelection::buttonSkinLeft)
        .field("ButtonSkinRight", &SkinSelection::ButtonSkinRight)
        .field("txtAds", &SkinSelection::txtAds)
        .field("characterName", &SkinSelection::characterName)
        .field("CharacterDescription", &SkinSelection::CharacterDescription)
        .field("scrollRect", &SkinSelection::scrollRect)
        .field("sparkUnlock", &SkinSelection::sparkUnlock)
        .field("Save", &SkinSelection::Save)
        .field("AdsManager", &SkinSelection::AdsManager)
        .field("portrait", &SkinSelection::portrait)
        .field("lockIcon", &SkinSelection::lockIcon)
        .operation("AddSkin", &SkinSelection::AddSkin)
        .operation("ChangeSkin", &SkinSelection::ChangeSkin)
        .operation("SkinAnimation", &SkinSelection::SkinAnimation)
        .operation("UnlockSkin", &SkinSelection::UnlockSkin)
        .operation("StoreChosenSkin", &SkinSelection::StoreChosenSkin);
}
