// libFuzzer entry point for the preference store's file (prefs.json): any file
// opens (damaged ones as an empty store with a warning), and after a change the
// text the store writes reads back with that change. The text stays in memory
// (PreferenceFileInMemory): a store on disk ran 190 inputs a second.
#include "FuzzSupport.h"

#include "platform/storage/PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog(currentLogger());
    PreferenceFileInMemory file(std::string(reinterpret_cast<const char*>(data), size));
    {
        PreferenceStore store(file);
        (void)store.getString("lang");
        (void)store.getFloat("ads_latency", static_cast<float>(store.getInt("ads_latency", -1)));
        store.setInt("LastLevel", 7);
    }
    PreferenceStore reread(file);
    if (reread.getInt("LastLevel") != 7) std::abort();
    fuzz::quietLog(currentLogger());
    return 0;
}
