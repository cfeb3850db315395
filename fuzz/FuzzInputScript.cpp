// libFuzzer entry point for input scripts (--input-script FILE): any text
// either parses into events sorted by time or fails with an InputScriptError,
// and the events replay through the player in order.
#include "platform/app/InputScript.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<InputEvent> events;
    try {
        events = parseInputScript(std::string(reinterpret_cast<const char*>(data), size), "fuzz.script");
    } catch (const InputScriptError&) {
        return 0;
    }
    if (!std::is_sorted(events.begin(), events.end(), [](auto& a, auto& b) { return a.time < b.time; })) std::abort();
    InputScriptPlayer player(events);
    size_t handed = 0;
    for (double now : {0.0, 1.0, 60.0, 1e300}) handed += player.due(now).size();
    handed += player.due(1e308).size();
    if (handed > events.size()) std::abort();
    return 0;
}
