// Composing content: prefab variants (a base plus what differs: overrides, additions, removals,
// another class), scene-wide values ("setAll") and which value wins. A variant must build exactly
// what the same prefab written out whole builds; the fixtures are in composed/prefabs.
#include <gtest/gtest.h>

#include "engine/content/SceneBuilder.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "support/SceneDescription.h"
#include "support/TestWorld.h"

namespace {
using eng::Behaviour;
using eng::Ref;
using eng::SceneObject;

class Mover : public Behaviour {
 public:
  float speed = 0;
  std::string label;
  Ref<SceneObject> target;
  Ref<SceneObject> spawn;
};
// Another class with Mover's fields, for a variant that changes a behaviour's class.
class Runner final : public Mover {};

template <class B>
void registerMover(eng::Registry& r, std::string name) {
  r.add<B>(std::move(name))
      .field("speed", static_cast<float B::*>(&Mover::speed))
      .field("label", static_cast<std::string B::*>(&Mover::label))
      .field("target", static_cast<Ref<SceneObject> B::*>(&Mover::target))
      .field("spawn", static_cast<Ref<SceneObject> B::*>(&Mover::spawn));
}

void registerAll(eng::Registry& r) {
  registerMover<Mover>(r, "Mover");
  registerMover<Runner>(r, "Runner");
}

struct World : test::TestWorld {
  World() : TestWorld(registerAll, {}, {CD_TESTS_DIR, CD_TESTS_DIR "/engine/content/composed"}) {}
  const Mover& mover(const std::string& path, std::size_t index = 0) const {
    return dynamic_cast<const Mover&>(*object(path).behaviours().at(index));
  }
};

TEST(Composition, AVariantOfAVariantBuildsWhatItsCopyWrittenOutWholeBuilds) {
  World w;
  const auto variant = test::describeSceneText(*w.runtime, R"({"objects": [{"prefab": "figureRunner"}]})");
  const auto whole = test::describeSceneText(*w.runtime, R"({"objects": [{"prefab": "figureRunnerInline"}]})");
  EXPECT_EQ(variant, whole) << variant.dump(1);

  // And that copy is the composition, not an empty agreement.
  w.loadText(R"({"objects": [{"prefab": "figureRunner"}]})");
  ASSERT_EQ(w.object("Runner").behaviours().size(), 2u);
  EXPECT_EQ(w.object("Runner").behaviours()[0]->className(), "Runner");  // in the place of the base's Mover
  EXPECT_EQ(w.mover("Runner").speed, 3);                                 // from figureTall
  EXPECT_EQ(w.mover("Runner").label, "run");                             // its own override beats its own rule
  EXPECT_EQ(w.mover("Runner").target.get(), &w.object("Runner/Arm"));
  EXPECT_EQ(w.mover("Runner/Cape").target.get(), &w.object("Runner/Arm/Hand"));
  EXPECT_TRUE(w.object("Runner/Arm").behaviours().empty());
  EXPECT_EQ(w.object("Runner/Arm").parts().size(), 2u);
  EXPECT_FALSE(w.object("Runner/Arm/Hand").activeSelf());
  EXPECT_EQ(w.object("Runner").tag(), "Player");
}

TEST(Composition, ARootIsNamedByItsFileOrItsBaseElseAfterThePrefab) {
  World w;
  w.loadText(R"({"objects": [{"prefab": "figureTall"}, {"prefab": "crateBig"},
      {"name": "Holder", "behaviours": [{"class": "Mover", "spawn": {"prefab": "crateBig"}}]}]})");
  EXPECT_NO_THROW(w.object("Figure"));  // figureTall names nothing; figure names its root
  EXPECT_EQ(w.object("crateBig").placement().localScale(), (eng::Vec3{2, 2, 2}));
  EXPECT_EQ(w.mover("Holder").spawn->name(), "crateBig");  // the template is named the same way
}

// Which value wins: the prefab's own, then the variant's override, then the placing file's rule
// (except on what that file writes itself), then the placing file's override.
TEST(Composition, APlacingFileHasTheLastWordAndItsOwnOverridesBeatItsRules) {
  struct Case {
    const char* scene;
    const char* path;
    std::size_t behaviour;
    const char* label;
  } cases[] = {
      {R"({"objects": [{"prefab": "figure"}]})", "Figure/Arm", 0, "arm"},
      {R"({"objects": [{"prefab": "figure"}], "setAll": [{"match": "Mover", "values": {"label": "rule"}}]})", "Figure/Arm", 0,
       "rule"},
      {R"({"objects": [{"prefab": "figure", "set": {"Arm:Mover": {"label": "mine"}}}],
           "setAll": [{"match": "Mover", "values": {"label": "rule"}}]})",
       "Figure/Arm", 0, "mine"},
      {R"({"objects": [{"prefab": "figureRunner"}], "setAll": [{"match": "Runner", "values": {"label": "scene"}}]})",
       "Runner", 0, "scene"},
      // What the scene writes itself is not the rule's to change; what it leaves unsaid is.
      {R"({"objects": [{"name": "A", "behaviours": [{"class": "Mover", "label": "own"}, {"class": "Mover"}]}],
           "setAll": [{"match": "Mover", "values": {"label": "rule"}}]})",
       "A", 0, "own"},
      {R"({"objects": [{"name": "A", "behaviours": [{"class": "Mover", "label": "own"}, {"class": "Mover"}]}],
           "setAll": [{"match": "Mover", "values": {"label": "rule"}}]})",
       "A", 1, "rule"},
      // A prefab's rule reaches only what the prefab declares, not what the scene adds to it.
      {R"({"objects": [{"prefab": "figureRunner", "behaviours": [{"class": "Mover", "label": "added"}]}]})", "Runner", 2,
       "added"},
      {R"({"objects": [{"prefab": "figure", "name": "A"}, {"prefab": "figure", "name": "B"}],
           "setAll": [{"under": "B", "named": "Ar*", "match": "Mover", "values": {"label": "b"}}]})",
       "A/Arm", 0, "arm"},
      {R"({"objects": [{"prefab": "figure", "name": "A"}, {"prefab": "figure", "name": "B"}],
           "setAll": [{"under": "B", "named": "Ar*", "match": "Mover", "values": {"label": "b"}}]})",
       "B/Arm", 0, "b"},
      {R"({"objects": [{"prefab": "figure", "name": "A"}, {"prefab": "figure", "name": "B"}],
           "setAll": [{"under": "B", "named": "Ar*", "match": "Mover", "values": {"label": "b"}}]})",
       "B", 0, "base"},
  };
  for (const Case& c : cases) {
    World w;
    w.loadText(c.scene);
    EXPECT_EQ(w.mover(c.path, c.behaviour).label, c.label) << c.scene;
  }
}

TEST(Composition, NamedPatternsMatchAnyRunAtEachStarInTimeLinearInTheName) {
  // A long name against many stars took time growing as the name's length to the power of the
  // stars: minutes for these.
  const std::string longName(2000, 'a');
  struct Case {
    std::string pattern, name;
    bool matches;
  } cases[] = {
      {"Arm", "Arm", true},          {"Ar", "Arm", false},           {"*", "Arm", true},
      {"Ar*", "Arm", true},          {"*rm", "Arm", true},           {"A*m", "Arm", true},
      {"A*r*m", "Arm", true},        {"A*rm*", "Arm", true},         {"Ar*rm", "Arm", false},
      {"*x*", "Arm", false},         {"**", "Arm", true},            {"*ab*ba*", "xabax", false},
      {"*ab*ba*", "xabbax", true},   {"a*aab", "aaaab", true},       {"*aab*", "aaab", true},
      {"*a*a*a*a*a*a*a*b", longName, false},                         {"*a*a*a*a*a*a*a*", longName, true},
      {"a*a*a*a*a*a*a*a*a*a*a*a*a*a*c", longName + "b", false},      {"*aaaaaaaab", longName + "b", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern + " / " + c.name.substr(0, 20));
    World w;
    const std::string scene = R"({"objects": [{"name": ")" + c.name + R"(", "behaviours": [{"class": "Mover"}]}],
        "setAll": [{"named": ")" + c.pattern + R"(", "match": "Mover", "values": {"label": "hit"}}]})";
    if (c.matches) {
      w.loadText(scene);
      EXPECT_EQ(w.mover(c.name).label, "hit");
    } else {
      try {
        w.loadText(scene, "Text");
        ADD_FAILURE() << "matched";
      } catch (const eng::ContentError& e) {
        EXPECT_NE(e.expected().find("matches something"), std::string::npos) << e.what();
      }
    }
  }
}

TEST(Composition, ARulesReferencesAreReadInItsOwnFile) {
  World w;
  w.loadText(R"({"objects": [{"name": "Goal"}, {"prefab": "figure"}, {"prefab": "figureRunner"}],
                 "setAll": [{"under": "Figure", "match": "Mover", "values": {"target": "Goal"}}]})");
  EXPECT_EQ(w.mover("Figure").target.get(), &w.object("Goal"));
  EXPECT_EQ(w.mover("Figure/Arm").target.get(), &w.object("Goal"));
  EXPECT_EQ(w.mover("Runner/Cape").target.get(), &w.object("Runner/Arm/Hand"));  // not under Figure
  // The prefab's rule made the runner's colliders triggers, its own rule's paths its own.
  for (auto* c : w.object("Runner/Arm").partsOf<eng::Collider>()) EXPECT_TRUE(c->isTrigger());
}

TEST(Composition, ContentErrorsNameTheFileAndTheJsonPointer) {
  struct Case {
    const char* scene;
    const char* file;  // the end of the file's path ("Text" for the scene itself)
    const char* path;
    const char* expected;
  } cases[] = {
      {R"({"objects": [{"prefab": "loopA"}]})", "loopB.json", "/prefab", "loopA -> loopB -> loopA"},
      {R"({"objects": [{"prefab": "orphan"}]})", "orphan.json", "/children/0/prefab", "\"noSuchBase\" is none"},
      {R"({"objects": [{"prefab": "figure", "remove": ["Hat:Mover"]}]})", "Text", "/objects/0/remove/0", "to remove"},
      {R"({"objects": [{"prefab": "figure", "remove": ["Arm:Wheel"]}]})", "Text", "/objects/0/remove/0", "behaviour class"},
      {R"({"objects": [{"prefab": "figure", "remove": ["Leg:Mover"]}]})", "Text", "/objects/0/remove/0", "names nothing"},
      {R"({"objects": [{"prefab": "figure", "set": {":Mover": {"class": "Nope"}}}]})", "Text", "/objects/0/set/:Mover/class",
       "a behaviour class"},
      {R"({"objects": [{"prefab": "figure", "set": {"Hat:Mover": {"class": "Runner"}}}]})", "Text",
       "/objects/0/set/Hat:Mover/class", "the behaviour Mover"},
      {R"({"objects": [{"prefab": "figure", "add": {"Leg": {"children": []}}}]})", "Text", "/objects/0/add/Leg", "names nothing"},
      {R"({"objects": [{"prefab": "figure", "add": {"Arm": {"name": "X"}}}]})", "Text", "/objects/0/add/Arm/name", "one of the keys"},
      {R"({"objects": [{"name": "A", "remove": []}]})", "Text", "/objects/0/remove", "only on a prefab instance"},
      {R"({"objects": [{"name": "A", "children": [{"name": "B", "setAll": []}]}]})", "Text", "/objects/0/children/0/setAll",
       "only at the top"},
      {R"({"objects": [{"prefab": "figure"}], "setAll": [{"named": "Nobody", "match": "Mover", "values": {}}]})", "Text",
       "/setAll/0", "matches something"},
      {R"({"objects": [{"prefab": "figure"}], "setAll": [{"match": ["Mover", "Wheel"], "values": {}}]})", "Text",
       "/setAll/0/match/1", "a part type, a behaviour class"},
      {R"({"objects": [{"prefab": "figure"}], "setAll": [{"match": "Mover", "values": {"sped": 1}}]})", "Text",
       "/setAll/0/values/sped", "a field of Mover"},
      {R"({"objects": [{"prefab": "figure"}], "setAll": [{"match": "Mover"}]})", "Text", "/setAll/0", "\"match\" and \"values\""},
      {R"({"objects": [{"prefab": "figure"}], "setAll": [{"under": "Nowhere", "match": "Mover", "values": {}}]})", "Text",
       "/setAll/0/under", "names none"},
  };
  for (const Case& c : cases) {
    World w;
    try {
      w.loadText(c.scene, "Text");
      ADD_FAILURE() << "no error for " << c.scene;
    } catch (const eng::ContentError& e) {
      const std::string file = e.file();
      EXPECT_TRUE(file.size() >= std::strlen(c.file) && file.compare(file.size() - std::strlen(c.file), std::string::npos, c.file) == 0)
          << e.what();
      EXPECT_EQ(e.jsonPath(), c.path) << e.what();
      EXPECT_NE(e.expected().find(c.expected), std::string::npos) << e.what();
    }
  }
}

}  // namespace
