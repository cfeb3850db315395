// Whether ghosts show: a preference ("GhostsShown", 1 or 0, shown when never set),
// kept in the preference store beside the other preferences, not in settings.dat.
#pragma once

class Engine;

namespace ghost {

inline constexpr const char* kShownKey = "GhostsShown";

bool shown(Engine& engine);
void setShown(Engine& engine, bool on);

}  // namespace ghost
