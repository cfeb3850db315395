// libFuzzer entry point for language files (assets/Languages/*.xml): any input
// is either a list of keys and texts or a reason it was refused, never a crash.
#include "game/localization/LanguageFile.h"

#include <cstdint>
#include <cstdlib>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const LanguageFile file = parseLanguageFile(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!file.ok() && !file.entries.empty()) std::abort();  // a refused file gives no entries
    std::set<std::string_view> keys;
    for (const auto& [key, text] : file.entries) {
        if (!keys.insert(key).second) std::abort();  // a repeated key refuses the file
        (void)replaceLineBreaks(text);
    }
    return 0;
}
