// What the game asks of the system around it: the application's version text
// and opening a web address in the system's browser.
#pragma once

#include <functional>
#include <string>

// The version the build was configured with ("0.1.0").
const std::string& applicationVersion();
// Opens `url` in the system's browser; throws with the system's message when it
// cannot.
void openURL(const std::string& url);
// Replaces the system's browser (a test that needs the browser to fail); an empty
// handler gives it back. The handler throws as openURL does.
void setOpenURLHandler(std::function<void(const std::string&)> handler);
