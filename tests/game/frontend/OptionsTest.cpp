// The options panel and settings.dat: each choice reaches the renderer and the
// mixer at once, is stored, reads back in a reader of its own and holds after a
// restart; the first start, a damaged file and a panel opened again and again.
#include "OptionsPanelWorld.h"

#include "game/data/RecordFiles.h"
#include "game/data/RecordStreams.h"
#include "platform/audio/AudioMixer.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderService.h"
#include "platform/storage/Files.h"
#include "platform/ui/Toast.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace {

// A missing fixture fails the test here but does not end it: the function returns a value, so it
// cannot use ASSERT, and the caller goes on with an empty vector.
std::vector<std::uint8_t> sharedFixture(const std::string& name) {
    std::ifstream in(std::string(BR_TEST_FIXTURES) + "/nrbf/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), {}};
}

// A reader of its own for the one record of settings.dat, written from the
// published MS-NRBF record layout and sharing nothing with the game's
// serializer.
struct PlainSettings {
    // These starting values differ from the ones the restart test expects in each field, so a
    // field that was never read would show up there.
    std::int32_t graphics = -1, shadowType = -1;
    float master = 1, music = 1, effects = 1;
};
// Walks a byte vector from front to back and throws when a read would pass its end. It keeps a
// reference, so the vector must outlive the cursor.
class ByteCursor {
public:
    explicit ByteCursor(const std::vector<std::uint8_t>& b) : b_(b) {}
    // The comma runs the bounds check before the byte is taken and the position moves on.
    std::uint8_t u8() { return need(1), b_[at_++]; }
    // Puts the bytes together lowest first, whatever the byte order of the machine: 2C 01 00 00
    // gives 0x2C + (1 << 8) = 300. The sum is unsigned so that the shift by 24 cannot run into a
    // sign bit.
    std::int32_t i32() {
        need(4);
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= std::uint32_t(b_[at_++]) << (8 * i);
        return static_cast<std::int32_t>(v);
    }
    // The four bytes are the float's bit pattern, not a number to convert; memcpy moves them over
    // without breaking the aliasing rules.
    float f32() {
        const std::int32_t bits = i32();
        float f;
        std::memcpy(&f, &bits, 4);
        return f;
    }
    // The low 7 bits of each length byte count, lowest group first, and a set top bit means that
    // another byte follows: AC 02 gives 0x2C + (2 << 7) = 300. The whole length is checked before
    // the text is copied.
    std::string str() {  // length prefixed, 7 bits a byte
        std::size_t len = 0;
        for (int shift = 0;; shift += 7) {
            const std::uint8_t byte = u8();
            len |= std::size_t(byte & 0x7f) << shift;
            if (!(byte & 0x80)) break;
        }
        need(len);
        std::string s(b_.begin() + at_, b_.begin() + at_ + len);
        at_ += len;
        return s;
    }
    bool atEnd() const { return at_ == b_.size(); }

private:
    // The exception ends the test as failed, where an unchecked index would read past the vector.
    void need(std::size_t n) const {
        if (at_ + n > b_.size()) throw std::runtime_error("stream ends early");
    }
    const std::vector<std::uint8_t>& b_;
    std::size_t at_ = 0;
};
// Reads the stream strictly in order, since no field can be found without those before it. A wrong
// value is reported and the reading goes on, so one run can show several differences; a stream
// that ends early throws from the cursor.
PlainSettings readIndependently(const std::vector<std::uint8_t>& bytes) {
    ByteCursor c(bytes);
    EXPECT_EQ(c.u8(), 0);   // SerializationHeaderRecord
    EXPECT_EQ(c.i32(), 1);  // root id
    EXPECT_EQ(c.i32(), -1);
    EXPECT_EQ(c.i32(), 1);
    EXPECT_EQ(c.i32(), 0);
    EXPECT_EQ(c.u8(), 12);  // BinaryLibrary
    // The id is taken as it comes, as the writer may choose it; what matters is that the class
    // record below names the same one.
    const std::int32_t library = c.i32();
    EXPECT_EQ(c.str(), "Brambel.Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    EXPECT_EQ(c.u8(), 5);  // ClassWithMembersAndTypes
    EXPECT_EQ(c.i32(), 1);
    EXPECT_EQ(c.str(), "GameOptionManager+GameSettings");
    EXPECT_EQ(c.i32(), 5);
    for (const char* name : {"Graphics", "ShadowType", "masterVolumen", "musicVolumen", "effectsVolumen"}) EXPECT_EQ(c.str(), name);
    // The layout lists the kind of each of the five members first and then the primitive type of
    // each, so these are two loops and cannot be merged into one.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c.u8(), 0) << "member " << i << " is primitive";
    for (int expected : {8, 8, 11, 11, 11}) EXPECT_EQ(c.u8(), expected);  // Int32, Int32, Single x3
    EXPECT_EQ(c.i32(), library);
    PlainSettings s;
    s.graphics = c.i32();
    s.shadowType = c.i32();
    s.master = c.f32();
    s.music = c.f32();
    s.effects = c.f32();
    EXPECT_EQ(c.u8(), 11);  // MessageEnd
    // Bytes left after the end record would mean that the writer stored something this reader does
    // not know about.
    EXPECT_TRUE(c.atEnd());
    return s;
}

// Gives each test a data folder of its own, which outlives the games started in it. A test can
// therefore end one game, look at settings.dat and start another on what the first one left.
class OptionsTest : public ::testing::Test {
protected:
    // The process id and the test's name keep runs that go on at the same time out of each other's
    // files.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("br-options-" + std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        // A run that was broken off never reached TearDown, and a settings.dat left from it would
        // turn a first start into a later one.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A start of the game on this test's data folder.
    std::unique_ptr<ScenePlay> start(DisplaySetup display = {}) {
        // The folder is handed over through the command line options, so a second call in the same
        // test acts as a restart on the same files.
        return std::make_unique<ScenePlay>("", BR_ASSET_DIR, display, [this](CommandLine& o) { o.dataDir = folder.string(); });
    }
    std::string settingsFile() const { return (folder / "settings.dat").string(); }
    std::vector<std::uint8_t> settingsBytes() const { return readFileBytes(settingsFile()); }
    static std::shared_ptr<AudioMixer> mixer(Engine& e) { return e.services().get<AssetDatabase>().load<AudioMixer>(kGameMixerPath); }
    static QualitySettings& quality(Engine& e) { return e.services().get<RenderService>().quality(); }
};

TEST_F(OptionsTest, AFirstStartWritesTheDefaultsAndThePanelShowsThem) {
    auto game = start();
    EXPECT_EQ(settingsBytes(), sharedFixture("settings_default.dat"));
    EXPECT_EQ(game->errorCount(), 0u) << "a first start is no fault";

    // With the file gone again, opening the panel has to cope with a missing file in a running
    // game: it logs two errors, shows the defaults and writes them back, which the last check
    // reads.
    std::filesystem::remove(settingsFile());
    OptionsPanelWorld world(game->engine());
    world.open();
    EXPECT_EQ(world.quality->options.size(), 3u);
    EXPECT_EQ(world.quality->options[2], "High");
    EXPECT_EQ(world.shadows->options[0], "No shadows");
    EXPECT_EQ(world.quality->value(), 2);
    EXPECT_EQ(world.shadows->value(), 0);
    EXPECT_TRUE(game->engine().log().contains("2", LogLevel::Error));
    EXPECT_TRUE(game->engine().log().contains("File not found", LogLevel::Error));
    EXPECT_EQ(readGameSettings(settingsBytes()), GameSettings{});
}

TEST_F(OptionsTest, TheQualityPresetSetsTheShadowsAndBothApplyAtOnce) {
    auto game = start();
    OptionsPanelWorld world(game->engine());
    world.open();
    // Opening the panel stores the file by itself shortly afterwards. Waiting 0.3 s lets those
    // writes pass, so that what is read below comes from the choices made here.
    game->seconds(0.3f);
    // The presets go 0, 2, 1 so that each one is a change from the one before, beginning at the
    // default of 2. Preset 1 follows the one with full shadows, so it has to turn them off and not
    // just leave them off.
    const struct {
        int preset;
        int shadows;
        ShadowQuality engineShadows;
    } cases[] = {{0, 0, ShadowQuality::Disable}, {2, 2, ShadowQuality::All}, {1, 0, ShadowQuality::Disable}};
    for (const auto& c : cases) {
        world.quality->setValue(c.preset);
        EXPECT_EQ(quality(game->engine()).qualityLevel(), c.preset);
        EXPECT_EQ(quality(game->engine()).shadows(), c.engineShadows) << "preset " << c.preset;
        EXPECT_EQ(world.shadows->value(), c.shadows);
        // The file is read straight after the choice, without running a frame, so a delayed write
        // would fail here.
        const GameSettings stored = readGameSettings(settingsBytes());
        EXPECT_EQ(stored.Graphics, c.preset);
        EXPECT_EQ(stored.ShadowType, c.shadows);
    }
    // A shadow mode the engine does not have is stored and changes nothing.
    world.shadows->options.push_back("?");
    // Preset 1 above left the shadows off. The 3 goes into the file as it is, while the engine
    // stays at Disable.
    world.shadows->setValue(3);
    EXPECT_EQ(readGameSettings(settingsBytes()).ShadowType, 3);
    EXPECT_EQ(quality(game->engine()).shadows(), ShadowQuality::Disable);
}

// Sliders hold decibels and groupGain gives a linear factor, 10^(dB / 20), so -20 dB is 0.1. Music
// and Effects lie under Master and their gains multiply with its gain.
TEST_F(OptionsTest, TheMixersGainFollowsEachVolumeSlider) {
    auto game = start();
    OptionsPanelWorld world(game->engine());
    world.open();
    game->seconds(0.3f);
    auto m = mixer(game->engine());
    const struct {
        Slider* slider;
        const char* parameter;
        const char* group;
    } cases[] = {{world.master, "volMaster", "Master"}, {world.music, "volMusic", "Music"}, {world.effects, "volEffects", "Effects"}};
    for (const auto& c : cases) {
        c.slider->setValue(-20);
        EXPECT_FLOAT_EQ(m->getFloat(c.parameter).value(), -20) << c.parameter;
        // Master comes first and is left at -20 dB. Its own gain is 0.1, and the other two, also
        // at -20 dB when checked, come to 0.1 * 0.1 = 0.01.
        EXPECT_NEAR(m->groupGain(c.group), c.slider == world.master ? 0.1f : 0.01f, 1e-4f) << c.group;
        // Master keeps its -20 dB for the cases after it; the others go back to 0 dB, so the check
        // below the loop sees Master's share alone.
        c.slider->setValue(c.slider == world.master ? -20.0f : 0.0f);
    }
    EXPECT_NEAR(m->groupGain("Music"), 0.1f, 1e-4f) << "under the master at -20 dB";
    const GameSettings stored = readGameSettings(settingsBytes());
    EXPECT_FLOAT_EQ(stored.masterVolumen, -20);
    EXPECT_FLOAT_EQ(stored.effectsVolumen, 0);
}

TEST_F(OptionsTest, ChoicesReadBackIndependentlyAndHoldAfterARestart) {
    {
        // The block ends this game before the file is read and the next one starts, so nothing
        // held in memory can stand in for what was stored.
        auto game = start();
        OptionsPanelWorld world(game->engine());
        world.open();
        game->seconds(0.3f);
        // The preset goes first because choosing it also sets the shadows: preset 0 after the next
        // line would put shadow mode 0 over the 1.
        world.quality->setValue(0);
        world.shadows->setValue(1);
        world.master->setValue(-20);
        world.music->setValue(-5.5f);
    }
    const auto bytes = settingsBytes();
    const PlainSettings read = readIndependently(bytes);
    EXPECT_EQ(read.graphics, 0);
    EXPECT_EQ(read.shadowType, 1);
    EXPECT_FLOAT_EQ(read.master, -20);
    EXPECT_FLOAT_EQ(read.music, -5.5f);
    EXPECT_FLOAT_EQ(read.effects, 0);
    EXPECT_EQ(bytes, sharedFixture("settings_custom.dat")) << "the same bytes as the independent writer's";

    // The next start applies them before any options panel is opened.
    auto game = start();
    EXPECT_EQ(quality(game->engine()).qualityLevel(), 0);
    EXPECT_EQ(quality(game->engine()).shadows(), ShadowQuality::HardOnly);
    EXPECT_FLOAT_EQ(mixer(game->engine())->getFloat("volMaster").value(), -20);
    EXPECT_FLOAT_EQ(mixer(game->engine())->getFloat("volMusic").value(), -5.5f);
    // And the panel shows them, loading keeps the stored shadow mode of preset 0.
    OptionsPanelWorld world(game->engine());
    world.open();
    EXPECT_EQ(world.quality->value(), 0);
    EXPECT_EQ(world.shadows->value(), 1);
    EXPECT_FLOAT_EQ(world.master->value(), -20);
    game->seconds(0.3f);
    // The writes that follow the opening have happened by now and must have put back the same
    // bytes, shadow mode 1 included.
    EXPECT_EQ(settingsBytes(), sharedFixture("settings_custom.dat"));
}

// There is no backup here, so the start falls back to the defaults, quality 2 and no shadows. The
// panel reads the file again when it opens and logs its own message; the first changed option then
// replaces the junk with a whole record.
TEST_F(OptionsTest, ADamagedFileGivesTheDefaultsOneErrorAndIsRewrittenOnTheNextChange) {
    const std::string junk = "not a settings stream";
    writeFileAtomic(settingsFile(), junk);
    auto game = start();
    EXPECT_EQ(game->errorCount(), 1u);
    EXPECT_EQ(quality(game->engine()).qualityLevel(), 2);
    EXPECT_EQ(quality(game->engine()).shadows(), ShadowQuality::Disable);
    EXPECT_EQ(readFileText(settingsFile()), junk) << "left alone until an option changes";

    OptionsPanelWorld world(game->engine());
    world.open();
    EXPECT_TRUE(game->engine().log().contains("No es posible generar un archivo de configuración", LogLevel::Error));
    world.master->setValue(-10);
    EXPECT_FLOAT_EQ(readGameSettings(settingsBytes()).masterVolumen, -10);
}

TEST_F(OptionsTest, ADamagedFileWithAGoodBackupStartsWithTheBackupKeepsTheDamageAndSaysSo) {
    writeGameSettingsFile(settingsFile(), readGameSettings(sharedFixture("settings_custom.dat")));
    GameSettings later;
    later.Graphics = 1;
    writeGameSettingsFile(settingsFile(), later);  // the custom settings become the backup
    // The record ends with the music float, the effects float and one end byte, so size - 6 is the
    // top byte of the music volume. The stream keeps its shape, and merely parsing it would not
    // reveal the damage.
    auto damaged = settingsBytes();
    damaged[damaged.size() - 6] ^= 0x10;  // one bit of a volume: a stream that still reads
    writeFileAtomic(settingsFile(), damaged);

    auto game = start();
    // The level tells the three sources apart: 0 is the backup, 1 would be the damaged file and 2
    // the defaults.
    EXPECT_EQ(quality(game->engine()).qualityLevel(), 0) << "the backup's settings hold";
    EXPECT_EQ(game->errorCount(), 1u);
    EXPECT_TRUE(game->engine().services().get<Toast>().visible());
    EXPECT_EQ(settingsBytes(), sharedFixture("settings_custom.dat")) << "the backup is put back";
    // The end of the kept copy's name is not known here, so the folder is searched by prefix. A
    // copy counts if its bytes equal the damaged ones, and there must be exactly one.
    int kept = 0;
    for (auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string().starts_with("settings.dat.unreadable-")) kept += readFileBytes(e.path().string()) == damaged;
    EXPECT_EQ(kept, 1);
}

// The panel has been opened five times when the slider moves. If each opening added another
// handler to it, this one change would be saved five times.
TEST_F(OptionsTest, OpeningThePanelAgainAndAgainWritesOncePerChange) {
    auto game = start();
    OptionsPanelWorld world(game->engine());
    for (int i = 0; i < 4; ++i) {
        world.open();
        game->seconds(0.3f);
        world.close();
    }
    world.open();
    game->seconds(0.3f);
    // Drops the messages of the openings' own saves, which would otherwise be counted along with
    // the one for the slider.
    game->engine().log().clearCapture();
    world.effects->setValue(-30);
    EXPECT_EQ(game->engine().log().count("Archivo de configuración guardado correctamente."), 1u);
}

TEST_F(OptionsTest, OpeningThePanelStoresTheFileThreeTimesAfterItsFirstFifthOfASecond) {
    auto game = start();
    OptionsPanelWorld world(game->engine());
    game->engine().log().clearCapture();
    world.open();
    // Nothing is saved in the call to open() itself; the three saves come while the next 0.3 s
    // run.
    EXPECT_EQ(game->engine().log().count("Archivo de configuración guardado correctamente."), 0u);
    game->seconds(0.3f);
    EXPECT_EQ(game->engine().log().count("Archivo de configuración guardado correctamente."), 3u);
    // The player changed nothing: no "Settings saved" for the opening's own writes.
    EXPECT_FALSE(Toast::current().visible());
}

// The shadow list reaches the picture: with shadows off, no floor pixel is
// darker than the open floor; with them on, the slab's shadow darkens the floor
// beneath it.
TEST_F(OptionsTest, AFrameRenderedWithShadowsOffHasNoShadowPixels) {
    auto game = start(DisplaySetup{DisplaySetup::Kind::Offscreen, 160, 120});
    Engine& e = game->engine();
    // Without a GPU there is no picture to read, so the test is skipped and not failed.
    if (!e.services().get<RenderService>().hasGpu()) GTEST_SKIP() << "no offscreen OpenGL ES 3 on this machine";
    Scene& scene = e.activeScene();
    GameObject& cam = scene.createObject("Main Camera");
    cam.setTag("MainCamera");
    // The camera looks straight down from 10 m, so the floor fills the picture and +Z points up in
    // it.
    cam.transform().setPosition({0, 10, 0});
    cam.transform().setEulerAngles({90, 0, 0});
    Camera& c = cam.addComponent<Camera>();
    c.clearFlags = CameraClear::SolidColor;
    c.backgroundColor = Color::black();
    GameObject& sun = scene.createObject("Sun");
    sun.transform().setEulerAngles({40, 0, 0});  // the shadow falls 3.6 m away from the slab
    sun.addComponent<Light>().shadows = LightShadows::Soft;
    auto shape = [&](const char* mesh, Vec3 at, Vec3 size) {
        GameObject& o = scene.createObject(mesh);
        o.transform().setPosition(at);
        o.transform().setLocalScale(size);
        o.addComponent<MeshFilter>().setMesh(builtinMesh(mesh));
        o.addComponent<MeshRenderer>().material().setColor({0.45f, 0.45f, 0.45f});
    };
    shape("Plane", {0, 0, 0}, Vec3(1));
    // The slab hangs 3 m up at z = -2. Seen from above it covers floor at negative z, well away
    // from its shadow at positive z, so its own pixels are not counted.
    shape("Cube", {0, 3, -2}, {2, 0.2f, 2});

    OptionsPanelWorld world(e);
    world.open();
    game->seconds(0.3f);
    int shots = 0;
    // The rectangle of floor where the slab's shadow falls (3.6 m towards +Z from
    // it), in pixels, rows from the top.
    auto pixelOf = [&](Vec3 world) {
        const Vec3 sp = c.worldToScreenPoint(world, 160, 120);
        // Screen points count from the bottom and picture rows from the top, hence 119 - y for a
        // height of 120.
        return std::pair<int, int>{static_cast<int>(sp.x), 119 - static_cast<int>(sp.y)};
    };
    // The shadow is moved by 3 / tan(40°), about 3.6 m, so the 2 m slab at z = -2 darkens z from
    // about 0.6 to 2.6 and x from -1 to 1. These corners stay inside that, clear of the soft edge.
    const auto [x0, y0] = pixelOf({-0.7f, 0, 2.2f});
    const auto [x1, y1] = pixelOf({0.7f, 0, 1.0f});
    auto shadowPixels = [&] {
        game->seconds(2.5f);  // the settings toast has gone
        const ScreenPixels p = e.services().get<RenderService>().readScreen();
        // With the variable set, each picture is also written to that folder; the counter gives
        // each shot its own file name.
        if (const char* dir = std::getenv("BR_TEST_SHOTS"))
            e.services().get<RenderService>().writeScreenshot(std::string(dir) + "/options_shadow_" + std::to_string(shots++) + ".png");
        auto lum = [&](int x, int y) {
            const Color px = p.at(x, y);
            return 0.3f * px.r + 0.59f * px.g + 0.11f * px.b;
        };
        // The measure is taken from the same picture, 15 pixels left of the rectangle, so the test
        // does not depend on how bright the light makes the floor.
        const float open = lum(std::min(x0, x1) - 15,
                               (y0 + y1) / 2);  // the floor beside the shadow
        int dark = 0;
        // The corner with the larger z lies higher in the picture and has the smaller row; min and
        // max make the loops work whichever corner comes first.
        for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
            for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) dark += lum(x, y) < open - 0.1f;
        return dark;
    };
    // The row ends with option 0 again, after shadows have been drawn, to show that they also go
    // away.
    const struct {
        int option;
        bool shadowed;
    } cases[] = {{0, false}, {2, true}, {1, true}, {0, false}};
    for (const auto& k : cases) {
        world.shadows->setValue(k.option);
        const int dark = shadowPixels();
        // More than 20 pixels are asked for, so a few stray dark ones do not pass as a shadow.
        if (k.shadowed) EXPECT_GT(dark, 20) << "shadow option " << k.option;
        else EXPECT_EQ(dark, 0) << "shadow option " << k.option;
    }
}

}  // namespace
