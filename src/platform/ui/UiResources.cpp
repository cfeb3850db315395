/*
 * Loads the interface's fonts. Both loads share one try, so a failed regular font leaves both
 * null, while a failed bold falls back to regular.
 */
#include "platform/ui/UiResources.h"

#include "platform/core/Log.h"

UiResources::UiResources(const std::filesystem::path& folder) {
    try {
        regular_ = Font::load((folder / "fonts/DejaVuSans.ttf").string());
        bold_ = Font::load((folder / "fonts/DejaVuSans-Bold.ttf").string());
    } catch (const std::exception& e) {
        logError(std::string("interface text: ") + e.what());
    }
    fonts_.regular = regular_.get();
    fonts_.bold = bold_ ? bold_.get() : regular_.get();
}
