// Fonts are read in place from their files: a damaged file is refused with an error
// instead of sending the TrueType reader past its end.
#include "platform/ui/Font.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<char> dejaVuBytes() {
    std::ifstream in(std::string(BR_ASSET_DIR) + "/fonts/DejaVuSans.ttf", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(Font, ADamagedFileIsRefusedWithAnError) {
    const std::vector<char> whole = dejaVuBytes();
    ASSERT_GT(whole.size(), 100000u);
    std::vector<char> longTable = whole;
    // The first table's length (record at 12, length at +12) made to reach past the end.
    for (size_t i = 24; i < 28; ++i) longTable.at(i) = static_cast<char>(0x7F);
    std::vector<char> manyTables = whole;
    manyTables.at(4) = manyTables.at(5) = static_cast<char>(0xFF);  // 65535 tables listed
    struct Case {
        const char* name;
        std::vector<char> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"a few bytes", {whole.begin(), whole.begin() + 8}},
        {"cut after its table directory", {whole.begin(), whole.begin() + 4096}},
        {"a table longer than the file", longTable},
        {"more tables than the file holds", manyTables},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file("font.ttf");
        write(path, c.bytes);
        try {
            Font::load(path);
            ADD_FAILURE() << "a damaged font was taken";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("not a TrueType font"), std::string::npos) << e.what();
        }
    }
    // The whole file, copied, is a font whose letters have widths.
    const std::string path = dir.file("whole.ttf");
    write(path, whole);
    EXPECT_GT(Font::load(path)->advance('M', 20), 10.f);
}

}  // namespace
