// The skin picture tool: 9 and 8 step through the skins at its spot (without bounds),
// and a mouse release writes one picture of the screen, named by size and local time,
// into the user's pictures folder, or the data folder's screenshots/ without one.
#include "game/services/ProfileCapture.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/input/Keyboard.h"
#include "support/ScenePlay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

using Brambel::ScriptableObjects::SkinsCollecion;
namespace fs = std::filesystem;

namespace {

// Each test gets an empty pictures folder of its own and points XDG_PICTURES_DIR at it, so that
// the files found there can only come from the test itself.
class ProfileCaptureTest : public ::testing::Test {
protected:
    // The process id and the test name keep runs that happen at the same time out of each other's
    // folders.
    fs::path pictures = fs::temp_directory_path() /
                        ("br-capture-" + std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Removing the folder first clears what an interrupted run with the same name may have left.
    // The variable belongs to the whole process, which is why TearDown removes it again.
    void SetUp() override {
        fs::remove_all(pictures);
        fs::create_directories(pictures);
        setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("XDG_PICTURES_DIR");
        fs::remove_all(pictures);
    }
    // The object stays inactive until the collection and the spot are set, so the tool does not
    // start with empty fields. The spot's x of 1 and z of 2 are the values the placement test
    // looks for.
    ProfileCapture& addTool(Engine& e) {
        GameObject& spot = e.activeScene().createObject("Spot");
        spot.transform().setPosition({1, 0, 2});
        GameObject& o = e.activeScene().createObject("ProfileCapture");
        o.setActive(false);
        auto& tool = o.addComponent<ProfileCapture>();
        tool.skinsCollecion.path = SkinsCollecion::kAssetPath;
        tool.skinsCollecion.asset = e.services().get<AssetDatabase>().load<SkinsCollecion>(SkinsCollecion::kAssetPath);
        tool.initialPosition.reset(&spot);
        o.setActive(true);
        return tool;
    }
    // Presses a key and lets it go 0.05 seconds later, then runs six frames to carry both events
    // through.
    static void tap(ScenePlay& play, const char* key) {
        play.script(std::string("0 key down ") + key + "\n0.05 key up " + key + "\n");
        play.frames(6);
    }
    // Same timing as tap(), at the middle of the screen. The release is the part that takes the
    // picture.
    static void click(ScenePlay& play) {
        play.script("0 mouse down left 0.5 0.5\n0.05 mouse up left 0.5 0.5\n");
        play.frames(6);
    }
    // A folder that does not exist gives an empty list, where the iterator alone would throw. The
    // order of the entries is unspecified, so callers should not rely on it.
    static std::vector<fs::path> files(const fs::path& folder) {
        std::vector<fs::path> out;
        if (fs::is_directory(folder))
            for (auto& f : fs::directory_iterator(folder)) out.push_back(f.path());
        return out;
    }
};

TEST_F(ProfileCaptureTest, TheNameGivesTheSizeAndTheLocalTime) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so 121 and 11 stand for December 2021. The
    // single-digit minute and second show the padding: 5 and 9 become 05 and 09.
    t.tm_year = 2021 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 24;
    t.tm_hour = 18;
    t.tm_min = 5;
    t.tm_sec = 9;
    EXPECT_EQ(ProfileCapture::fileName(300, 200, t), "screen_300x200_2021-12-24_18-05-09.png");
}

// The index starts at -1, before the first skin: 9 takes it to 0, 8 back to -1 where nothing is
// shown, and Keypad 2, which steps forward like 9, to 0 again.
TEST_F(ProfileCaptureTest, StepsShowOneSkinAtTheSpotAndNoneOutsideTheCollection) {
    ScenePlay play("");
    ProfileCapture& tool = addTool(play.engine());
    tap(play, "9");
    ASSERT_TRUE(tool.Player.get());
    EXPECT_EQ(tool.Player->name(), "Pip");
    const Vec3 at = tool.Player->transform().position();
    EXPECT_FLOAT_EQ(at.x, 1);  // placed at the spot (and left to the physics from there)
    EXPECT_FLOAT_EQ(at.z, 2);
    tap(play, "8");
    EXPECT_EQ(tool.currentSkinIndex(), -1);
    EXPECT_FALSE(tool.Player.get()) << "nothing at index -1";
    tap(play, "Keypad 2");
    ASSERT_TRUE(tool.Player.get());
    EXPECT_EQ(tool.currentSkinIndex(), 0);
}

TEST_F(ProfileCaptureTest, EachSkinGetsOnePictureInThePicturesFolder) {
    ScenePlay play("", BR_ASSET_DIR, DisplaySetup{DisplaySetup::Kind::Offscreen, 320, 240});
    ProfileCapture& tool = addTool(play.engine());
    const int skins = static_cast<int>(tool.skinsCollecion->Skins.size());
    // Names are to the second: each picture is taken a second after the one before.
    std::time_t now = std::time(nullptr);
    // The clock reads the local variable by reference, so the ++now in the loop moves the tool's
    // time on. With equal times the names would be equal too, and there would be fewer files than
    // skins.
    tool.clock = [&now] { return now; };
    // The first tap goes from -1 to 0, so the loop visits each index of the collection once and
    // ends on the last skin.
    for (int i = 0; i < skins; ++i) {
        tap(play, "9");
        click(play);
        ++now;
    }
    const auto written = files(pictures);
    EXPECT_EQ(static_cast<int>(written.size()), skins);
    for (const auto& f : written) {
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for the prefix.
        EXPECT_EQ(f.filename().string().rfind("screen_300x200_", 0), 0u) << f;
        EXPECT_EQ(f.extension(), ".png");
        EXPECT_GT(fs::file_size(f), 100u);
    }
}

TEST_F(ProfileCaptureTest, WithoutAPicturesFolderThePictureGoesToTheDataFolder) {
    // Names a folder that was never created, which counts as having none. The last check makes
    // sure that the picture did not land in its existing parent instead.
    setenv("XDG_PICTURES_DIR", (pictures / "missing").c_str(), 1);
    ScenePlay play("", BR_ASSET_DIR, DisplaySetup{DisplaySetup::Kind::Offscreen, 320, 240});
    addTool(play.engine());
    tap(play, "9");
    click(play);
    EXPECT_EQ(files(play.dataDir() / "screenshots").size(), 1u);
    EXPECT_TRUE(files(pictures).empty());
}

}  // namespace
