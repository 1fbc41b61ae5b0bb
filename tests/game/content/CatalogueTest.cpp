// The game's content: every scene of the catalogue loads and runs with the game's registry,
// every button calls something that exists, and every wave group holds exactly the zombies its
// director counts for it (the counts come from the directors' own tables).
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Registry.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiRect.h"
#include "game/defence/WaveDirector.h"
#include "support/GameWorld.h"

namespace {

// Opens scenes from the game's catalogue and checks their wiring as data: button bindings against
// the registered classes, and wave groups against their directors' tables. The parameter is a
// scene name taken from the catalogue itself, so a newly added scene is covered without touching
// the tests here. The two plain tests at the end work from fixed lists instead, and so notice a
// scene or a director that has gone missing.
class EveryScene : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryScene, LoadsAndRunsWithoutErrorsOrWarnings) {
  test::GameWorld w;
  ASSERT_NO_THROW(w.open(GetParam()));
  w.frames(10);
  EXPECT_EQ(w.log().errorCount(), 0u);
  EXPECT_EQ(w.log().warningCount(), 0u);
}

TEST_P(EveryScene, EveryButtonCallsAnOperationOfABehaviourOnItsTarget) {
  test::GameWorld w;
  w.open(GetParam());
  w.scene().forEachObject([&](eng::SceneObject& o) {
    if (eng::Button* b = o.part<eng::Button>())
      for (const eng::ButtonBinding& call : b->onClick) {
        SCOPED_TRACE(o.path() + " -> " + call.className + "." + call.operation);
        ASSERT_TRUE(call.target);
        // The binding is resolved by strings, class name first and then operation, so a renamed
        // class or operation shows up here and not when a player presses the button.
        eng::Behaviour* target = call.target->behaviour(call.className);
        ASSERT_NE(target, nullptr);
        EXPECT_NE(target->behaviourClass()->operation(call.operation), nullptr);
      }
  });
}

TEST_P(EveryScene, EveryWaveGroupHoldsTheCountOfItsOperation) {
  test::GameWorld w;
  w.open(GetParam());
  w.scene().forEachObject([&](eng::SceneObject& o) {
    for (auto& b : o.behaviours()) {
      // Each location has a director class of its own, so the cast to the shared base finds them
      // all; scenes without a director pass with nothing to check.
      auto* director = dynamic_cast<game::WaveDirector*>(b.get());
      if (!director) continue;
      for (const eng::FieldInfo& f : director->behaviourClass()->fields)
        EXPECT_FALSE(f.dump(*director).is_null()) << director->className() << "." << f.name << " is not set";
      for (const game::DirectorOp& op : director->table().operations) {
        // Only Release operations are compared with a group; the other kinds are passed over.
        if (op.kind != game::DirectorOp::Kind::Release) continue;
        SCOPED_TRACE(std::string(director->className()) + "." + op.name);
        auto named = director->groups.find(op.group);
        ASSERT_NE(named, director->groups.end());
        eng::Ref<eng::SceneObject>* group = &named->second;
        ASSERT_TRUE(*group);
        EXPECT_FALSE((*group)->activeSelf()) << op.group << " must wait, inactive";
        int zombies = 0;
        for (eng::Placement* c : (*group)->placement().children()) zombies += c->object().name() == "Zombie";
        EXPECT_EQ(static_cast<float>(zombies), op.count) << op.group;
        // Together with the count above, this rules out strays: for a count of 5, five zombies
        // plus one other child pass the first check, but 6 children against 5 zombies fail this
        // one.
        EXPECT_EQ((*group)->placement().children().size(), static_cast<std::size_t>(zombies));
      }
    }
  });
}

// Called while the parameterised tests are being registered, before any of them runs; the names
// are returned by value and so outlive this temporary world.
std::vector<std::string> catalogue() {
  test::GameWorld w;
  return w.catalogue.sceneNames();
}

// The scene name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Content, EveryScene, ::testing::ValuesIn(catalogue()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

// EveryScene cannot notice a scene dropped from the catalogue, as it would merely run fewer cases;
// this fixed list does.
TEST(Content, TheCatalogueHoldsEverySceneTheGameOpens) {
  test::GameWorld w;
  for (const char* name : {"Loading", "FirstLocation", "SecondLocation", "cityDay", "cityNight", "GraveDay",
                           "GraveNight", "menu", "shop", "SampleScene", "tutorial", "diningRoom", "first", "third",
                           "MenuForDeveloping", "mission"})
    EXPECT_NE(w.catalogue.scene(name), nullptr) << name;
}

TEST(Content, EachLocationHasOneDirectorOfItsOwnClass) {
  test::GameWorld w;
  const std::pair<const char*, const char*> locations[] = {
      {"FirstLocation", "waveScript"}, {"SecondLocation", "NightwaveScript"}, {"cityDay", "cityDayScript"},
      {"cityNight", "cityNightScript"}, {"GraveDay", "GraveDayScript"},     {"GraveNight", "GarveNightScript"}};
  for (auto [scene, director] : locations) {
    SCOPED_TRACE(scene);
    w.open(scene);
    int found = 0;
    w.scene().forEachObject([&](eng::SceneObject& o) {
      // Counted through the base class, so a second director of any derived class brings the count
      // to 2 and fails the test.
      for (auto& b : o.behaviours()) found += dynamic_cast<game::WaveDirector*>(b.get()) != nullptr;
      if (o.behaviour(director)) {
        EXPECT_EQ(o.name(), "Director");
      }
    });
    EXPECT_EQ(found, 1);
    EXPECT_NE(w.scene().find("castle"), nullptr);
    EXPECT_NE(w.scene().findByName("StartButton"), nullptr);
    EXPECT_NE(w.scene().findByName("PauseButton"), nullptr);
  }
}

}  // namespace
