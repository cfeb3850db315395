// The player's comfort and assist choices, kept in the preference store (prefs.json)
// beside the other preferences, never in settings.dat. Every reader asks here, so a
// change in the options panel holds from the next frame and at every start.
#pragma once

class Engine;

namespace accessibility {

// Camera: turning speed (float, 1 when unset, 0.1 to 5), the axes turned the other way,
// the rig turning by itself towards where the character runs, and no camera kick.
inline constexpr const char* kSensitivityKey = "CameraSensitivity";
inline constexpr const char* kInvertXKey = "CameraInvertX";
inline constexpr const char* kInvertYKey = "CameraInvertY";
inline constexpr const char* kAutoTurnKey = "CameraAutoTurn";
inline constexpr const char* kReducedMotionKey = "ReducedMotion";
// Assists: game speed in percent (100, 90, 80 or 70) and one extra jump in mid-air.
inline constexpr const char* kSpeedKey = "AssistSpeed";
inline constexpr const char* kAirJumpKey = "AssistAirJump";
// Walking: 0 while the walk key is held, 1 a press walks and the next runs again.
inline constexpr const char* kWalkToggleKey = "WalkToggle";
// The interface's text size in percent (100, 125 or 150), applied to every panel live.
inline constexpr const char* kTextSizeKey = "TextSize";

inline constexpr float kMinSensitivity = 0.1f;
inline constexpr float kMaxSensitivity = 5;

struct Options {
    float sensitivity = 1;
    bool invertX = false;
    bool invertY = false;
    bool autoTurn = false;
    bool reducedMotion = false;
    int speedPercent = 100;
    bool airJump = false;
    bool walkToggle = false;
    int textPercent = 100;

    float textScale() const { return static_cast<float>(textPercent) / 100.0f; }
    // Game speed as a time scale: 1, 0.9, 0.8 or 0.7.
    float playSpeed() const { return static_cast<float>(speedPercent) / 100.0f; }
    // A run made with any of these is marked and never counts as a record.
    bool assisted() const { return speedPercent != 100 || airJump; }
};

// The stored choices, each brought back within its bounds (an unknown speed reads as
// 100, a sensitivity out of range is clamped, one that is not a number reads as 1).
// Without a preference store: the defaults.
Options read(Engine& engine);

// The game speeds the options offer, in the order they cycle.
inline constexpr int kSpeeds[] = {100, 90, 80, 70};
// The text sizes the options offer, in the order they cycle.
inline constexpr int kTextSizes[] = {100, 125, 150};

// The stored text size as a scale (1, 1.25 or 1.5; anything else reads as 1).
float textScale(Engine& engine);

}  // namespace accessibility
