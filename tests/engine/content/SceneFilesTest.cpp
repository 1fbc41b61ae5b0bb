// Scene files: content errors with file and path, prefab instances and their overrides,
// references, and the catalogue's refusal of names that are not scenes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <tuple>
#include <utility>

#include "engine/content/SceneBuilder.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"
#include "support/TestBehaviours.h"
#include "support/TestWorld.h"

namespace {
using eng::Behaviour;
using eng::Ref;
using eng::SceneObject;

// One field of each kind the loader is tested on here: a number, a text, a reference and a list of
// references. The defaults differ from the values in the walker prefab, so a test can tell a value
// that was read from one that was left alone.
class Settings : public Behaviour {
 public:
  float speed = 1;
  std::string label;
  Ref<SceneObject> part;
  std::vector<Ref<SceneObject>> list;
  // Does nothing. It gives Settings one real operation, so that asking for "run" fails on the
  // operation's name and not on a class without operations.
  void go() {}
};

void registerAll(eng::Registry& r) {
  test::registerTestBehaviours(r);
  // The quoted names are what scene files and prefabs must use. They are matched exactly, which is
  // why "sped" is refused in the cases below.
  r.add<Settings>("Settings")
      .field("speed", &Settings::speed)
      .field("label", &Settings::label)
      .field("part", &Settings::part)
      .field("list", &Settings::list)
      .op("go", &Settings::go);
}

TEST(SceneFiles, ContentErrorsNameTheFileAndTheJsonPath) {
  // The path is a JSON Pointer to the faulty spot, and the expected text only a part of the
  // message. In a pointer a slash inside a key is written ~1 and a tilde ~0, so the key
  // "Arm/x~y:Settings" appears as "Arm~1x~0y:Settings". Text that does not parse has no spot to
  // point at, and its path is empty.
  struct Case {
    const char* text;
    const char* path;
    const char* expected;
  } cases[] = {
      {R"({"objects":[{"name":"A","behaviours":[{"class":"Nope"}]}]})", "/objects/0/behaviours/0/class", "behaviour class"},
      {R"({"objects":[{"name":"A","behaviours":[{"class":"Settings","sped":1}]}]})", "/objects/0/behaviours/0/sped", "a field of Settings"},
      {R"({"objects":[{"name":"A","behaviours":[{"class":"Settings","speed":"fast"}]}]})", "/objects/0/behaviours/0/speed", "a number"},
      {R"({"objects":[{"name":"A","behaviours":[{"class":"Settings","part":"Missing/Thing"}]}]})", "/objects/0/behaviours/0/part", "names none"},
      {R"({"objects":[{"name":"A","children":[{"name":"B","parts":[{"type":"Wheel"}]}]}]})", "/objects/0/children/0/parts/0/type", "a part type"},
      {R"({"objects":[{"name":"A","positon":[0,0,0]}]})", "/objects/0/positon", "one of the keys"},
      {R"({"objects":[{"prefab":"nothing-like-it"}]})", "/objects/0/prefab", "a prefab of the catalogue"},
      // A missing prefab named twice: the error points at its first mention, a reference in a field.
      {R"({"objects":[{"name":"A","behaviours":[{"class":"Settings","part":{"prefab":"gone"}}]},{"prefab":"gone"}]})",
       "/objects/0/behaviours/0/part/prefab", "\"gone\" is none"},
      {R"({"objects":[{"name":"A","children":[{"name":"B"},{"prefab":"gone"}]},{"prefab":"walker"},{"prefab":"gone"}]})",
       "/objects/0/children/1/prefab", "\"gone\" is none"},
      {R"({"objects":[{"prefab":"walker","set":{"Arm:Settings":{"speed":"x"}}}]})", "/objects/0/set/Arm:Settings/speed", "a number"},
      {R"({"objects":[{"name":"B","parts":[{"type":"Button","onClick":[{"target":"B","class":"Settings","op":"run"}]}]}]})",
       "/objects/0/parts/0/onClick/0/op", "an operation of Settings"},
      {R"({"objects":[{"prefab":"walker","set":{"Arm/x~y:Settings":{"speed":1}}}]})", "/objects/0/set/Arm~1x~0y:Settings",
       "names nothing"},
      {R"({"objects":[ {"name":"A"} ,]})", "", "valid JSON"},
  };
  for (const Case& c : cases) {
    // A new world for each case, so that nothing left by a failed load reaches the next one.
    test::TestWorld w(registerAll);
    try {
      w.loadText(c.text, "Broken");
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const eng::ContentError& e) {
      // A fault in an override is reported against the scene, not the prefab, because the scene's
      // text holds the wrong value. The walker cases with a "set" depend on this.
      EXPECT_EQ(e.file(), "Broken") << c.text;
      EXPECT_EQ(e.jsonPath(), c.path) << c.text;
      EXPECT_NE(e.expected().find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST(SceneFiles, ContentErrorsInsidePrefabsNameThePrefabFile) {
  test::TestWorld w([](eng::Registry& r) { r.add<Settings>("Settings"); });  // no fields: the prefab's are unknown
  try {
    w.loadText(R"({"objects":[{"prefab":"walker"}]})");
    ADD_FAILURE() << "no error";
  } catch (const eng::ContentError& e) {
    // Only the end of the path is compared, since the folder before it depends on where the tests
    // are.
    EXPECT_NE(e.file().find("prefabs/walker.json"), std::string::npos) << e.what();
    EXPECT_EQ(e.jsonPath(), "/behaviours/0/label");  // the first unknown field in key order
  }
}

TEST(SceneFiles, PrefabInstancesTakeOverridesAndKeepTheirOwnReferences) {
  test::TestWorld w(registerAll);
  // A key of "set" is a path inside the prefab, a colon, and what to change there. An empty path
  // means the prefab's root, and "object" in place of a class means the object's own keys, such as
  // "active". W1 has no overrides and serves as the control: what is changed on W2 must not show
  // up on it.
  w.loadText(R"({"objects":[
      {"name":"Target"},
      {"prefab":"walker","name":"W1","position":[1,0,0]},
      {"prefab":"walker","name":"W2","set":{
          ":Settings":{"speed":9,"part":"Target"},
          "Arm:Settings":{"label":"strong"},
          "Hat:object":{"active":false}}}]})");
  Settings& plain = *w.object("W1").behaviour<Settings>();
  EXPECT_EQ(plain.speed, 2);
  // Both walkers have an Arm, so this also shows that W1's reference did not land on the other
  // instance.
  EXPECT_EQ(plain.part.get(), &w.object("W1/Arm"));  // a prefab's paths start at its own root
  EXPECT_EQ(w.object("W1/Arm").behaviour<Settings>()->part.get(), &w.object("W1"));
  EXPECT_EQ(w.object("W1").placement().position(), (eng::Vec3{1, 0, 0}));

  Settings& changed = *w.object("W2").behaviour<Settings>();
  EXPECT_EQ(changed.speed, 9);
  EXPECT_EQ(changed.label, "plain");                 // untouched fields keep the prefab's values
  EXPECT_EQ(changed.part.get(), &w.object("Target"));  // an override's paths are the scene's
  EXPECT_EQ(w.object("W2/Arm").behaviour<Settings>()->label, "strong");
  // Only the label of the arm was overridden, so its speed is still the prefab's 5, not the class
  // default of 1.
  EXPECT_EQ(w.object("W2/Arm").behaviour<Settings>()->speed, 5);
  EXPECT_FALSE(w.object("W2/Hat").activeSelf());
  EXPECT_TRUE(w.object("W1/Hat").activeSelf());
}

TEST(SceneFiles, ListsOfReferences) {
  test::TestWorld w(registerAll);
  w.loadText(R"({"objects":[{"name":"A"},{"name":"B"},
      {"name":"L","behaviours":[{"class":"Settings","list":["A","B",null]}]}]})");
  auto& list = w.object("L").behaviour<Settings>()->list;
  // A null in the list keeps its place as an empty reference, so positions in the file and in the
  // list agree. Fatal, because the entries are indexed next.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].get(), &w.object("A"));
  EXPECT_EQ(list[1].get(), &w.object("B"));
  EXPECT_FALSE(list[2]);
}

// The files a load reads are kept for the next: a second parse of the scene takes the same
// documents (the scene's and its prefabs', instances and templates alike).
TEST(SceneLoader, FilesAreReadOnceAndSharedByLaterLoads) {
  test::TestWorld w(registerAll);
  // The process id keeps test processes that run at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("castledrop-files-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The stream is a temporary, so the file is written out and closed at the end of this statement,
  // before parseScene reads it.
  std::ofstream(dir / "UsesPrefabs.json") << R"({"objects":[{"prefab":"walker"},{"name":"S","behaviours":[
      {"class":"Settings","part":{"prefab":"crate"}}]}]})";
  w.catalogue.addScene("UsesPrefabs", dir / "UsesPrefabs.json");
  eng::ContentFiles files;
  const eng::ParsedScene first = eng::parseScene(w.catalogue, "UsesPrefabs", &files);
  const eng::ParsedScene again = eng::parseScene(w.catalogue, "UsesPrefabs", &files);
  // Walker is placed as an instance and crate is only named by a reference in a field. Both count
  // as prefabs the scene needs.
  EXPECT_EQ(first.prefabs.size(), 2u);
  // Compares addresses, not contents: equal text read twice would give two documents and fail
  // here.
  EXPECT_EQ(first.scene.doc.get(), again.scene.doc.get());
  for (const auto& [name, file] : first.prefabs) EXPECT_EQ(file.doc.get(), again.prefabs.at(name).doc.get()) << name;
  const eng::ParsedScene alone = eng::parseScene(w.catalogue, "UsesPrefabs");
  EXPECT_NE(alone.scene.doc.get(), first.scene.doc.get()) << "without a store nothing is kept";
  EXPECT_EQ(*alone.scene.doc, *first.scene.doc);
  std::filesystem::remove_all(dir);
}

TEST(SceneLoader, RefusesNamesThatAreNotScenes) {
  test::TestWorld w(registerAll);
  // Puts a known scene in place at once, so that a refused name can be seen to leave it there.
  w.runtime->loader().loadNow("EngineSmoke");
  for (const char* name : {"", "../scenes/EngineSmoke", "EngineSmoke.json", "/etc/passwd", "NoSuchScene"}) {
    EXPECT_FALSE(w.runtime->loader().loadScene(name)) << name;
    EXPECT_EQ(w.runtime->loader().loadSceneAsync(name), nullptr) << name;
    // An accepted load would take effect during a frame, so the scene's name is checked only after
    // one has passed.
    w.frame();
    EXPECT_EQ(w.scene().name(), "EngineSmoke") << name;
  }
  // Five names, each refused once by loadScene and once by loadSceneAsync, make ten warnings.
  EXPECT_EQ(w.log().warningCount(), 10u);
}

// Paced by frames (headless), and without worker threads whatever the pacing (the browser): one
// stage a frame, the same every time.
class AsyncLoadStages : public testing::TestWithParam<std::pair<bool, bool>> {};
// Each pair is deterministicLoads, then threadedLoads, in the order GetParam is unpacked below.
// The pair false and true is left out: it has neither frame pacing nor a load without threads, and
// the exact progress per frame rests on one of the two.
INSTANTIATE_TEST_SUITE_P(Pacing, AsyncLoadStages,
                         testing::Values(std::pair{true, true}, std::pair{true, false}, std::pair{false, false}));

TEST_P(AsyncLoadStages, ReportsItsStagesAndWaitsForActivation) {
  eng::RuntimeConfig config;
  std::tie(config.deterministicLoads, config.threadedLoads) = GetParam();
  test::TestWorld w(registerAll, config);
  w.emptyScene("Start");
  auto load = w.runtime->loader().loadSceneAsync("EngineSmoke");
  ASSERT_NE(load, nullptr);
  // Has to be set before the first frame, or the load would go on to switch scenes once it is
  // ready.
  load->allowSceneActivation = false;
  std::vector<float> seen{load->progress()};
  for (int i = 0; i < 6; ++i) {
    w.frame();
    seen.push_back(load->progress());
  }
  // One value from before the first frame and six from after a frame each. The load is ready after
  // the third frame and then holds at 0.9 until activation is allowed.
  EXPECT_EQ(seen, (std::vector<float>{0, 0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f}));
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(w.scene().name(), "Start");
  load->allowSceneActivation = true;
  w.frame();
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1);
  EXPECT_EQ(w.scene().name(), "EngineSmoke");
}

// A host that draws (the window) warms a loaded scene up before it may show: the load stays
// short of ready while the host has steps left, one a frame, and switches only after them. An
// immediate load warms up to the end before it switches.
TEST(SceneLoader, AScenesWarmUpComesBeforeItIsReady) {
  test::TestWorld w(registerAll);
  w.emptyScene("Start");
  std::vector<std::string> warmed;
  int stepsLeft = 3;
  // Returns true when no steps are left. With three steps the counter goes 2, 1, 0, so the third
  // call ends the warm-up and the host is not asked again.
  w.runtime->sceneWarmUp = [&](eng::Scene& next) {
    warmed.push_back(next.name());
    return --stepsLeft <= 0;
  };
  auto load = w.runtime->loader().loadSceneAsync("EngineSmoke");
  ASSERT_NE(load, nullptr);
  std::vector<float> seen;
  std::vector<std::string> shown;
  for (int i = 0; i < 6; ++i) {
    w.frame();
    seen.push_back(load->progress());
    shown.push_back(w.scene().name());
  }
  // Parsed, created, prepared and warmed a step, two more steps, then shown.
  EXPECT_EQ(seen, (std::vector<float>{0.3f, 0.6f, 0.6f, 0.6f, 0.9f, 1}));
  EXPECT_EQ(shown, (std::vector<std::string>{"Start", "Start", "Start", "Start", "Start", "EngineSmoke"}));
  EXPECT_EQ(warmed, (std::vector<std::string>(3, "EngineSmoke")));

  warmed.clear();
  stepsLeft = 4;
  // The same scene is loaded over itself, so its name cannot show the switch. The address can.
  eng::Scene* before = &w.scene();
  ASSERT_TRUE(w.runtime->loader().loadScene("EngineSmoke"));
  w.frame();
  EXPECT_NE(&w.scene(), before);
  // All four steps ran within the single frame above, unlike the one a frame of the asynchronous
  // load.
  EXPECT_EQ(warmed, (std::vector<std::string>(4, "EngineSmoke")));
  // The hook refers to warmed and stepsLeft, which are destroyed before the world is, so it must
  // not stay set.
  w.runtime->sceneWarmUp = nullptr;
}

TEST(SceneLoader, ABrokenSceneDuringPlayLeavesTheCurrentOne) {
  test::TestWorld w(registerAll, {}, {CD_TESTS_DIR, CD_TESTS_DIR "/engine/content/broken"});
  w.runtime->loader().loadNow("EngineSmoke");
  // Accepted, because the second content folder makes the name known. The error comes only when
  // the file is read during the frame, where it is logged and the current scene stays. The same
  // fault under loadNow reaches the caller as an exception.
  ASSERT_TRUE(w.runtime->loader().loadScene("BrokenScene"));
  w.frame();
  EXPECT_EQ(w.scene().name(), "EngineSmoke");
  EXPECT_TRUE(w.log().hasMessage("error", "BrokenScene"));
  EXPECT_THROW(w.runtime->loader().loadNow("BrokenScene"), eng::ContentError);
}

}  // namespace
