// The registry's binder: fields of a base, elements of an array, getter/setter pairs, closures
// as operations, inherited declarations, one class under several names with its own rows, the
// hooks a class overrides, and engine parts through the same binder.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/content/ContentError.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "support/TestWorld.h"

namespace {
using namespace eng;

struct Walker : Behaviour {
  float speed = 1;
  Ref<SceneObject> target;
  int steps = 0;
  void step() { ++steps; }
};

struct Kind {
  const char* name;
  float pace;
};

// Derives from Walker; its own data is an array, a value behind a setter and a row of its name.
struct Runner final : Walker {
  std::array<Ref<SceneObject>, 3> marks;
  float pace() const { return pace_; }
  void setPace(float p) { pace_ = p < 0 ? 0 : p; }
  float rowPace() const { return config<Kind>().pace; }
  std::string said;
  void tick() override { Walker::tick(); ++ticks; }
  int ticks = 0;

 private:
  float pace_ = 0;
};

void registerRunners(Registry& r) {
  r.base<Walker>("Walker").field("speed", &Walker::speed).hint("metres a second").field("target", &Walker::target).op("step", &Walker::step);
  for (const Kind& k : {Kind{"Sprinter", 9}, Kind{"Jogger", 3}}) {
    auto b = r.add<Runner>(k.name, k).inherit<Walker>();
    for (std::size_t i = 0; i < 3; ++i) b.element("mark" + std::to_string(i), &Runner::marks, i);
    b.property("pace", &Runner::pace, &Runner::setPace)
        .op("say", [](Runner& self, const std::string& text) { self.said = text; })
        .op("double", [](Runner& self) { self.speed *= 2; });
  }
}

struct Registry_ : ::testing::Test {
  test::TestWorld w{registerRunners};
  Scene& load(const std::string& behaviour) {
    return w.loadText(R"({"objects": [{"name": "A"}, {"name": "B"}, {"name": "C"},
      {"name": "R", "behaviours": [)" + behaviour + "]}]}");
  }
  Runner& runner() { return *w.object("R").behaviour<Runner>(); }
};

TEST_F(Registry_, ScenesSetInheritedFieldsElementsAndProperties) {
  load(R"({"class": "Jogger", "speed": 4, "target": "A", "mark0": "B", "mark2": "C", "pace": -5})");
  Runner& r = runner();
  EXPECT_EQ(r.speed, 4);
  EXPECT_EQ(r.target.get(), &w.object("A"));
  EXPECT_EQ(r.marks[0].get(), &w.object("B"));
  EXPECT_FALSE(r.marks[1]);
  EXPECT_EQ(r.marks[2].get(), &w.object("C"));
  EXPECT_EQ(r.pace(), 0) << "a value goes through its setter";
  const BehaviourClass* cls = w.registry.find("Jogger");
  ASSERT_NE(cls, nullptr);
  EXPECT_EQ(cls->field("speed")->hint, "metres a second");
  EXPECT_EQ(cls->field("mark2")->dump(r), "C");
  EXPECT_EQ(cls->field("pace")->dump(r), 0);
  // An empty element names itself when it is used.
  try {
    (void)*r.marks[1];
    FAIL();
  } catch (const MissingReference& e) {
    EXPECT_EQ(e.field(), "mark1");
  }
}

TEST_F(Registry_, OneClassUnderTwoNamesReadsTheRowOfTheNameItWasMadeUnder) {
  w.loadText(R"({"objects": [{"name": "S", "behaviours": [{"class": "Sprinter"}]},
                             {"name": "J", "behaviours": [{"class": "Jogger"}]}]})");
  Runner& s = *w.object("S").behaviour<Runner>();
  Runner& j = *w.object("J").behaviour<Runner>();
  EXPECT_EQ(s.className(), "Sprinter");
  EXPECT_EQ(j.className(), "Jogger");
  EXPECT_EQ(s.rowPace(), 9);
  EXPECT_EQ(j.rowPace(), 3);
  EXPECT_EQ(w.object("J").behaviour("Jogger"), &j);
  EXPECT_EQ(w.object("J").behaviour("Sprinter"), nullptr);
  // A copy keeps its name and row.
  SceneObject& copy = w.scene().instantiate(w.object("S"));
  EXPECT_EQ(copy.behaviour<Runner>()->className(), "Sprinter");
  EXPECT_EQ(copy.behaviour<Runner>()->rowPace(), 9);
}

TEST_F(Registry_, OperationsAreInheritedMembersAndClosuresWithTheirArguments) {
  load(R"({"class": "Sprinter", "speed": 2})");
  Runner& r = runner();
  const BehaviourClass& cls = *r.behaviourClass();
  EXPECT_EQ(cls.operation("step")->arg, ArgType::None);
  EXPECT_EQ(cls.operation("say")->arg, ArgType::String);
  EXPECT_TRUE(r.callOperation("step"));
  EXPECT_TRUE(r.callOperation("double"));
  EXPECT_FALSE(r.callOperation("say")) << "it needs an argument";
  w.scene().callOperation(r, *cls.operation("say"), OpArg{ArgType::String, 0, 0, "hi", {}});
  EXPECT_EQ(r.steps, 1);
  EXPECT_EQ(r.speed, 4);
  EXPECT_EQ(r.said, "hi");
  r.callLater("double", 0.5f);
  w.run(0.6);
  EXPECT_EQ(r.speed, 8);
}

TEST_F(Registry_, ABaseCannotBeNamedInAScene) {
  EXPECT_THROW(load(R"({"class": "Walker"})"), ContentError);
  EXPECT_THROW(w.registry.add<Runner>("Jogger"), std::logic_error) << "a name is registered once";
}

// Hooks the class does not override are never called; one that calls its base still runs.
TEST_F(Registry_, TheHooksAClassOverridesAreFoundWhenItIsRegistered) {
  EXPECT_EQ(w.registry.find("Jogger")->hooks, kHookTick);
  EXPECT_EQ(hooksOf<Walker>(), 0u);
  load(R"({"class": "Jogger"})");
  w.frames(5);
  EXPECT_EQ(runner().ticks, 5);
  EXPECT_FALSE(runner().overrides(kHookLateTick));
}

// Zone hooks: any of the three makes a zone listener; zoneStay, which comes every step, has a bit
// of its own; an object knows the hooks of all its behaviours.
struct EntersZones : Behaviour {
  void zoneEnter(eng::Collider&) override {}
};
struct StaysInZones : Behaviour {
  void zoneStay(eng::Collider&) override {}
};
struct Touches : Behaviour {
  void contactExit(eng::Collider&) override {}
};
TEST(RegistryHooks, ZoneStayHasABitOfItsOwnAndAnObjectKnowsItsBehavioursHooks) {
  EXPECT_EQ(hooksOf<EntersZones>(), unsigned{kHookZone});
  EXPECT_EQ(hooksOf<StaysInZones>(), unsigned{kHookZone | kHookZoneStay});
  EXPECT_EQ(hooksOf<Touches>(), unsigned{kHookContact});
  test::TestWorld w;
  SceneObject& o = w.emptyScene().createObject("O");
  EXPECT_EQ(o.behaviourHooks(), 0u);
  o.addBehaviour<EntersZones>();
  o.addBehaviour<Touches>();
  EXPECT_EQ(o.behaviourHooks(), unsigned{kHookZone | kHookContact});
}

TEST(RegistryParts, PartsCheckTheirKeysLoadInDeclaredOrderAndDump) {
  test::TestWorld w;
  const PartType* box = w.registry.part("BoxCollider");
  ASSERT_NE(box, nullptr);
  Scene& s = w.loadText(R"({"objects": [{"name": "Crate", "parts": [{"type": "BoxCollider", "size": [1, 2, 3], "trigger": true}]}]})");
  const json d = box->dump(*s.find("Crate")->part<BoxCollider>());
  EXPECT_EQ(d["size"], json::array({1, 2, 3}));
  EXPECT_EQ(d["trigger"], true);
  EXPECT_EQ(d["walkable"], false);
  try {
    w.loadText(R"({"objects": [{"name": "Crate", "parts": [{"type": "BoxCollider", "sise": [1, 2, 3]}]}]})");
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("/objects/0/parts/0/sise"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("center, trigger, walkable, size"), std::string::npos) << e.what();
  }
  // The mesh collider's indices are checked against its vertices whatever the key order.
  EXPECT_NO_THROW(w.loadText(R"({"objects": [{"name": "M", "parts": [{"type": "MeshCollider",
      "indices": [0, 1, 2], "vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]]}]}]})"));
}

}  // namespace
