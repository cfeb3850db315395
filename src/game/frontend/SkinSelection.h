// The skin page of the main menu: the preview of one skin on the menu's stage,
// browsing, the lock, unlocking through a rewarded advertisement (only when its
// reward is earned) and the unlocks kept in save.dat. MainMenuController calls
// it; on its own it is enough for a page that chooses a skin.
#pragma once

#include "game/data/SkinsCollecion.h"
#include "platform/assets/AssetRef.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

template <class T>
class TypeBuilder;
class AdsManager;
class Image;
class RichTextLabel;
class Save;
class ScrollView;

class SkinSelection : public Component {
public:
    AssetRef<Brambel::ScriptableObjects::SkinsCollecion> skinsCollecion;
    Ref<GameObject> playerSelector;          // the preview, while the page is open
    Ref<GameObject> playerSelectorPosition;  // where the preview stands (its parent)
    Ref<GameObject> buttonSelected;
    Ref<GameObject> buttonUnlock;
    Ref<GameObject> buttonSkinLeft;
    Ref<GameObject> ButtonSkinRight;
    Ref<GameObject> txtAds;
    Ref<RichTextLabel> characterName;
    Ref<RichTextLabel> CharacterDescription;
    Ref<ScrollView> scrollRect;
    TemplateRef sparkUnlock;
    Ref<::Save> Save;
    Ref<::AdsManager> AdsManager;
    // The page's portrait of the previewed skin and the lock over it (either may
    // be unset).
    Ref<Image> portrait;
    Ref<GameObject> lockIcon;
    int skinPosition = 0;

    // Skins still locked.
    int CheckSkinLocks() const;
    // Menu start, when save.dat exists: the unlock flags from the file.
    void RestoreSkinUnlocks();
    void AddSkin(int pos);
    // 0 previous, 1 next; stops at the first and the last skin.
    void ChangeSkin(int direction);
    void SkinAnimation();
    void UnlockSkin();
    // The reward of the advertisement: unlocks the previewed skin and stores it.
    void OnUserEarnedReward();
    // Starts CheckRewardedAd on `host` (the menu's controller, active while the page is
    // hidden), once per menu start.
    void StartRewardWatcher(Component& host);
    // Ends when no skin is locked any more, or when the page is gone.
    static Routine CheckRewardedAd(Ref<SkinSelection> page);
    // The chosen skin for the rest of the run: the previewed one.
    void StoreChosenSkin();
    // The page closes: the preview goes and browsing starts again from the first
    // skin.
    void ResetPage();

    static void Describe(TypeBuilder<SkinSelection>& t);

private:
    void storeUnlocks();
    int skinCount() const;
};
