// What a level builder gets wrong, checked on every level scene that exists
// (assets/scenes/LevelN.scene.json), so each new level is held to it as it lands: the
// file loads with no fault or warning, every button is on the route and in sight of the
// one before, the fall volume lies under every floor, the founder faces the start and
// its hint is in all six languages, the level is in the build (its hub portal can load
// it), its par time is stored beside it, and its route, played with the gamepad and a
// fixed seed, passes the founder's open hint before the first button and reaches the
// completion panel within that par time.
#include "game/level/FallDetecter.h"
#include "game/level/FounderInteraction.h"
#include "platform/input/InputSystem.h"
#include "game/localization/ControlNames.h"
#include "game/level/LevelController.h"
#include "game/localization/LanguageManager.h"
#include "game/mechanisms/LavaController.h"
#include "platform/assets/FileSceneBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const fs::path kScenes = fs::path(BR_ASSET_DIR) / "scenes";

std::vector<std::string> levelScenes() {
    std::vector<std::pair<int, std::string>> found;
    std::regex name("Level([0-9]+)\\.scene\\.json");
    for (auto& e : fs::directory_iterator(kScenes)) {
        std::smatch m;
        std::string file = e.path().filename().string();
        if (std::regex_match(file, m, name)) found.emplace_back(std::stoi(m[1]), "Level" + m[1].str());
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    for (auto& f : found) out.push_back(f.second);
    return out;
}

std::string readText(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Box {
    Vec3 lo{1e9f}, hi{-1e9f};
    void add(Vec3 p) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
};

Box worldBox(BoxCollider& c) {
    Box b;
    Transform& t = c.gameObject().transform();
    for (int i = 0; i < 8; ++i) {
        Vec3 corner = c.center + 0.5f * c.size * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        b.add(t.transformPoint(corner));
    }
    return b;
}

// Floors are what stands still and is stood on: solid colliders on nothing that
// moves.
bool isFloor(Collider& c) {
    GameObject& g = c.gameObject();
    return !c.isTrigger && !g.getComponentInParent<Rigidbody>() && !g.getComponentInParent<CharacterMover>();
}

class LevelRules : public testing::TestWithParam<std::string> {
protected:
    std::string scene() const { return GetParam(); }
    fs::path beside(const std::string& ending) const { return kScenes / (scene() + ending); }
};

TEST_P(LevelRules, TheFileLoadsWithNoFaultAndNoWarning) {
    ScenePlay probe("");
    auto faults = checkSceneFile(probe.engine(), beside(".scene.json").string());
    for (auto& f : faults) ADD_FAILURE() << f.text();
    for (auto& l : probe.engine().log().captured()) EXPECT_TRUE(l.level != LogLevel::Warning && l.level != LogLevel::Error) << l.text;
    auto names = probe.engine().scenes().sceneNames();
    EXPECT_NE(std::find(names.begin(), names.end(), scene()), names.end()) << "not in scenes/build.json: its hub portal couldn't load it";
}

TEST_P(LevelRules, ItsPartsAreWhereTheyBelong) {
    ScenePlay play(scene());
    ASSERT_TRUE(play.loaded());
    Scene& s = play.engine().activeScene();
    auto* level = play.find("Game/LevelController")->getComponent<LevelController>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ("Level" + std::to_string(level->CurrentLevelid), scene());
    ASSERT_TRUE(level->initialPosition) << "a start";
    ASSERT_TRUE(level->PlayerFinalPosition) << "a finish";

    // Every button is on the route: a waypoint to stand on, right over it.
    GameObject* buttons = level->ButtonsCollection.get();
    ASSERT_NE(buttons, nullptr);
    ASSERT_FALSE(buttons->transform().children().empty());
    auto route = loadRoute(beside(".route.json").string());
    for (Transform* b : buttons->transform().children()) {
        Vec3 at = b->position();
        bool onRoute = std::any_of(route.begin(), route.end(), [&](const Waypoint& w) {
            Vec3 d = w.at - at;
            return w.settle && glm::length(Vec2(d.x, d.z)) < 0.7f && d.y > -0.1f && d.y < 1.0f;
        });
        EXPECT_TRUE(onRoute) << b->gameObject().name() << " at " << at.x << ", " << at.y << ", " << at.z << " is not stood on by the route";
    }

    // The fall volume: under every floor, and at least 5 m below the top of each. A lava
    // pool's own fall volume, just under its surface, is the lava's and not the level's.
    auto falls = s.findObjectsOfType<FallDetecter>(true);
    std::erase_if(falls, [](FallDetecter* f) {
        Transform* parent = f->gameObject().transform().parent();
        return parent && parent->gameObject().getComponent<Brambel::Core::Plataforms::LavaController>();
    });
    ASSERT_EQ(falls.size(), 1u) << "one fall volume";
    auto* fallBox = falls.front()->gameObject().getComponent<BoxCollider>();
    ASSERT_NE(fallBox, nullptr);
    Box fall = worldBox(*fallBox);
    int floors = 0;
    for (BoxCollider* c : s.findObjectsOfType<BoxCollider>(true)) {
        if (!isFloor(*c)) continue;
        ++floors;
        Box f = worldBox(*c);
        const std::string& name = c->gameObject().name();
        EXPECT_TRUE(f.lo.x >= fall.lo.x && f.hi.x <= fall.hi.x && f.lo.z >= fall.lo.z && f.hi.z <= fall.hi.z)
            << name << " reaches past the fall volume";
        EXPECT_GE(f.hi.y, fall.hi.y + 5) << name << " is less than 5 m above the fall volume";
    }
    EXPECT_GT(floors, 0);
    for (const Waypoint& w : route) {
        EXPECT_TRUE(w.at.x > fall.lo.x && w.at.x < fall.hi.x && w.at.z > fall.lo.z && w.at.z < fall.hi.z && w.at.y > fall.hi.y + 5)
            << "the route passes outside the fall volume at " << w.at.x << ", " << w.at.z;
    }

    // The founder's hint, in every language.
    auto founders = s.findObjectsOfType<FounderInteraction>(true);
    ASSERT_FALSE(founders.empty()) << "a founder";
    std::vector<fs::path> languages;
    for (auto& e : fs::directory_iterator(fs::path(BR_ASSET_DIR) / "Languages"))
        if (e.path().extension() == ".xml") languages.push_back(e.path());
    ASSERT_EQ(languages.size(), 6u);
    Vec3 start = level->initialPosition->transform().position();
    for (FounderInteraction* f : founders) {
        EXPECT_FALSE(f->keytext.empty());
        // Its board's face (-Z) is turned to the player coming from the start.
        Transform& sign = f->gameObject().transform();
        Vec3 toStart = start - sign.position();
        toStart.y = 0;
        Vec3 face = -sign.forward();
        face.y = 0;
        EXPECT_GT(glm::dot(glm::normalize(face), glm::normalize(toStart)), 0.5f)
            << f->gameObject().name() << " shows its back to the start";
        std::regex entry("key=\"" + f->keytext + "\">[^<]+</text>");
        for (auto& file : languages)
            EXPECT_TRUE(std::regex_search(readText(file), entry)) << f->keytext << " has no text in " << file.filename().string();
    }

    // The par time beside the scene, and the three medal times, gold the fastest, silver
    // at or under par (a good run wins it).
    std::ifstream par(beside(".par.json"));
    ASSERT_TRUE(par) << "no " << scene() << ".par.json";
    const Json doc = Json::parse(par);
    const float parTime = doc.at("par").get<float>();
    EXPECT_GT(parTime, 0.0f);
    ASSERT_TRUE(doc.contains("medals")) << scene() << ".par.json has no medal times";
    const Json& medals = doc.at("medals");
    const float gold = medals.at("gold").get<float>(), silver = medals.at("silver").get<float>(), bronze = medals.at("bronze").get<float>();
    EXPECT_GT(gold, 0.0f);
    EXPECT_LT(gold, silver);
    EXPECT_LT(silver, bronze);
    EXPECT_LE(gold, parTime);
}

// The first solid collider on the line from `from` to `to` as a player looks, passing
// through trigger volumes and the character itself; with its distance from `from`.
std::pair<GameObject*, float> firstSolid(PhysicsWorld& physics, Vec3 from, Vec3 to) {
    Vec3 at = from;
    for (int i = 0; i < 16; ++i) {
        RaycastHit hit;
        if (!physics.linecast(at, to, &hit) || !hit.collider) return {nullptr, 0};
        GameObject& g = hit.collider->gameObject();
        bool character = false;
        for (Transform* t = &g.transform(); t; t = t->parent()) character = character || t->gameObject().compareTag("Player");
        if (!hit.collider->isTrigger && !character) return {&g, glm::length(hit.point - from)};
        at = hit.point + glm::normalize(to - from) * 0.01f;
    }
    return {nullptr, 0};
}

// The next button is in sight from the start and from each button (from the camera's
// height over the feet), so the route reads at a glance.
TEST_P(LevelRules, EachButtonIsInSightOfTheOneBefore) {
    ScenePlay play(scene());
    ASSERT_TRUE(play.loaded());
    play.frames(2);
    auto* level = play.find("Game/LevelController")->getComponent<LevelController>();
    auto& physics = play.engine().services().get<PhysicsWorld>();
    const Vec3 eye(0, 2.1f, 0);
    Vec3 from = level->initialPosition->transform().position() + eye;
    std::string fromName = "the start";
    for (Transform* b : level->ButtonsCollection->transform().children()) {
        Vec3 to = b->position() + Vec3(0, 0.3f, 0);
        auto [in, distance] = firstSolid(physics, from, to);
        // Within 1.5 m of the button: its own pad or the floor beside it.
        EXPECT_TRUE(!in || distance > glm::length(to - from) - 1.5f)
            << b->gameObject().name() << " is hidden from " << fromName << " by " << in->name();
        from = b->position() + eye;
        fromName = b->gameObject().name();
    }
}

// Plays a route of the level with the gamepad and a fixed seed to the
// completion panel; the level's clock at the end, or a negative time when the
// level wasn't finished.
// `hintRead`, when given, tells whether the founder's hint was open before the first
// button was pressed.
float finishingTime(const std::string& scene, const fs::path& routeFile, bool* hintRead = nullptr) {
    ScenePlay play(scene, BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) {
        o.ads = "nofill";
        o.adsLatency = 0.0f;
        o.seed = 12;
    });
    if (!play.loaded()) return -1;
    RouteFollower route(play, [&] { return play.engine().findWithTag("Player"); });
    auto* level = play.find("Game/LevelController")->getComponent<LevelController>();
    play.seconds(0.5f);
    auto waypoints = loadRoute(routeFile.string());
    auto founders = play.engine().activeScene().findObjectsOfType<FounderInteraction>(true);
    InputSystem& input = play.engine().services().get<InputSystem>();
    route.follow(waypoints, 180, [&] {
        // A hint that names a control names the one of the device in use.
        std::string hint = founders.empty()
                               ? ""
                               : controlnames::fill(play.engine(), LanguageManager::GetText(founders.front()->keytext), input.lastKind());
        GameObject* text = play.find("Game UI/Canvas/Dialog/Panel Dialog/Text");
        if (hintRead && level->ButtonsTouch == 0 && text && text->activeInHierarchy() && text->getComponent<RichTextLabel>()->text == hint)
            *hintRead = true;
        return level->isFinish;
    });
    bool errorFree = true;
    // A first run has no save file yet, which the level's save component reports;
    // the advertising stand-in was told to have no advert for the end of the
    // level.
    for (auto& l : play.engine().log().captured())
        if (l.level == LogLevel::Error && l.text != "File not found" && !l.text.starts_with("interstitial ad failed")) {
            errorFree = false;
            ADD_FAILURE() << l.text;
        }
    play.seconds(0.5f);
    if (!level->isFinish) {
        ADD_FAILURE() << routeFile.filename().string() << " reached " << route.reached() << " of " << waypoints.size() << " waypoints, "
                      << level->ButtonsTouch << " of " << level->TotalButtons << " buttons";
        return -1;
    }
    GameObject* panel = play.find("Game UI/Canvas/Panel Complete");
    EXPECT_TRUE(panel && panel->activeInHierarchy()) << "the completion panel";
    EXPECT_EQ(level->ButtonsTouch, level->TotalButtons);
    EXPECT_TRUE(errorFree);
    return level->displayMinutes * 60 + level->displaySeconds;
}

float parTime(const fs::path& file) { return Json::parse(std::ifstream(file)).at("par").get<float>(); }

TEST_P(LevelRules, ItsRouteReachesTheCompletionPanelWithinParTime) {
    bool hintRead = false;
    float time = finishingTime(scene(), beside(".route.json"), &hintRead);
    ASSERT_GT(time, 0.0f);
    EXPECT_TRUE(hintRead) << "the founder's hint opens on the way to the first button";
    float par = parTime(beside(".par.json"));
    EXPECT_LT(time, par) << "a good run beats the par time";
    std::printf("%s: route finished in %.0f s, par %.0f s\n", scene().c_str(), time, par);
}

// Where a level has a faster, riskier way beside the safe one, it is finishable
// and faster.
TEST_P(LevelRules, ItsFastWayIsFinishableAndFaster) {
    if (!fs::exists(beside(".fast.route.json"))) GTEST_SKIP() << "one way only";
    float fast = finishingTime(scene(), beside(".fast.route.json"));
    float safe = finishingTime(scene(), beside(".route.json"));
    ASSERT_GT(fast, 0.0f);
    EXPECT_LT(fast, safe);
    std::printf("%s: fast way %.0f s, safe way %.0f s\n", scene().c_str(), fast, safe);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelRules, testing::ValuesIn(levelScenes()),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
