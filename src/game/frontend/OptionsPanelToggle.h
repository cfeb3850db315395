// The menu's options page switches, for MainMenuController and the trial page:
// open or close the options panel, and show its graphics or audio tab.
#pragma once

class Animator;
class GameObject;

// Menu pages: 0 main panel, 1 skin page, 2 options.
// Opening slides MainPanel to local x 744 in 0.1 s and hides it; closing sets
// the trigger "Wave" on the menu's character. Returns the page now shown
// (currentPage unchanged when there is no options panel).
int OpenOptions(GameObject* PanelOption, GameObject* MainPanel, Animator* MenuCharacterAnimation, int currentPage);
// 0 the graphics tab, 1 the audio tab; other values change nothing.
void showMenuPanel(int menu, GameObject* grapichsPanel, GameObject* audioPanel);
