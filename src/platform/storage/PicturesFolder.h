// The user's pictures folder, where screenshots taken on purpose belong: the
// desktop's XDG pictures folder (XDG_PICTURES_DIR, or its line in
// user-dirs.dirs).
#pragma once

#include <string>

// Empty when the desktop names none or the folder does not exist.
std::string userPicturesFolder();
