// A record file that did not read while its backup did: what the game does about it,
// the same for save.dat and settings.dat.
#pragma once

#include <string>

class Engine;

// The damaged bytes go aside and the good backup takes their place (so the next save
// backs up a good record, not the damage); the log says what happened and a toast with
// the text of `toastKey` tells the player.
void restoreFromBackup(Engine& engine, const std::string& path, const std::string& failure, const std::string& toastKey);
