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

}  // namespace accessibility
