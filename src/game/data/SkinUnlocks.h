// The skins' unlock flags as save.dat keeps them, brought back at the menu's start.
#pragma once

class Save;
namespace Brambel::ScriptableObjects {
struct SkinsCollecion;
}

// Sets each skin's flag from the save's skin list. A record from before the skin list
// gets one, filled from the skins asset. When the file cannot be read the skins keep
// their flags of this run (with an error line) and the file stays as it is.
void restoreSkinUnlocks(Save& save, Brambel::ScriptableObjects::SkinsCollecion& skins);
