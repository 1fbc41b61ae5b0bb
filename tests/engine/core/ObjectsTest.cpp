// Objects: deferred destruction, presence tests, copies and their names, placements.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"
#include "support/TestWorld.h"

namespace {
using eng::Behaviour;
using eng::Placement;
using eng::Quat;
using eng::Ref;
using eng::SceneObject;
using eng::Vec3;

// Gives a copy one reference of each kind it must treat differently, plus two plain values: one
// that registerAll lists as a field and one that it doesn't.
class Holder : public Behaviour {
 public:
  Ref<SceneObject> inside;   // a child of the same object
  Ref<SceneObject> outside;  // another object of the scene
  Ref<Holder> self;
  float value = 1;
  int runtimeOnly = 0;  // not a scene field: copies start from the default
};

class Destroyer : public Behaviour {
 public:
  Ref<SceneObject> victim;
  // Written right after the destroy call, so it tells how the victim looked within the same
  // update, before the removal took effect.
  bool seenAfterDestroy = false;
  void tick() override {
    // Once the victim is gone the reference tests false, so later ticks stop here and
    // seenAfterDestroy keeps its first result.
    if (!victim) return;
    destroy(*victim);
    seenAfterDestroy = static_cast<bool>(victim) && victim->name() == "Victim";
  }
};

// Notes in the save, which outlives the scene, how its object went: 1 with its scene, 2 by play.
class Farewell : public Behaviour {
 public:
  // The object's name is the key, so the objects of one test need different names or they
  // overwrite each other's number.
  void destroyed() override { prefs().setFloat(object().name(), scene().ending() ? 1.0f : 2.0f); }
};

// These strings are the keys used in the scene texts of this file: "class":"Destroyer" picks the
// class and "victim" the field. A name changed here has to change in the JSON too.
void registerAll(eng::Registry& r) {
  r.add<Farewell>("Farewell");
  r.add<Holder>("Holder")
      .field("inside", &Holder::inside)
      .field("outside", &Holder::outside)
      .field("self", &Holder::self)
      .field("value", &Holder::value);
  r.add<Destroyer>("Destroyer").field("victim", &Destroyer::victim);
}

TEST(Objects, DestructionIsDeferredToTheEndOfTheUpdate) {
  test::TestWorld w(registerAll);
  w.loadText(R"({"objects":[{"name":"Victim","children":[{"name":"Child"}]},
                            {"name":"D","behaviours":[{"class":"Destroyer","victim":"Victim"}]}]})");
  EXPECT_TRUE(w.object("Victim/Child").activeInHierarchy());
  // The references are taken before the frame, because afterwards the paths no longer lead
  // anywhere. They cover the object, its child and its placement, which must all go together.
  Ref<SceneObject> victim(w.object("Victim"));
  Ref<SceneObject> child(w.object("Victim/Child"));
  Ref<Placement> placement(w.object("Victim").placement());
  // A single frame runs Destroyer::tick and then the removal, so the references are already empty
  // without a second one.
  w.frame();
  EXPECT_TRUE(w.object("D").behaviour<Destroyer>()->seenAfterDestroy);
  EXPECT_FALSE(victim);
  EXPECT_FALSE(child);
  EXPECT_FALSE(placement);
  EXPECT_EQ(w.scene().find("Victim"), nullptr);
}

TEST(Objects, CopiesAreNamedAfterTheirOriginal) {
  test::TestWorld w(registerAll);
  w.loadText(R"({"objects":[{"name":"hanger 3","children":[{"name":"Mesh"}]}]})");
  SceneObject& one = w.scene().instantiate(w.object("hanger 3"), Vec3{1, 2, 3});
  // Copies the copy and gives no position. The suffix is therefore added to a name that already
  // has one, and the position taken over is {1, 2, 3}.
  SceneObject& two = w.scene().instantiate(one);
  EXPECT_EQ(one.name(), "hanger 3(Clone)");
  EXPECT_EQ(two.name(), "hanger 3(Clone)(Clone)");
  EXPECT_EQ(one.placement().child(0)->object().name(), "Mesh");  // children keep their names
  EXPECT_EQ(one.placement().position(), (Vec3{1, 2, 3}));
  EXPECT_EQ(one.placement().rotation(), Quat::identity());  // a position without rotation: identity
  EXPECT_EQ(two.placement().position(), (Vec3{1, 2, 3}));   // no position: the original's
}

TEST(Objects, CopiesRemapReferencesIntoThemselves) {
  test::TestWorld w(registerAll);
  // "self" names the object T although the field is a Ref<Holder>: the reference resolves to the
  // Holder on that object.
  w.loadText(R"({"objects":[{"name":"Other"},
      {"name":"T","behaviours":[{"class":"Holder","inside":"T/In","outside":"Other","self":"T","value":7}],
       "children":[{"name":"In"}]}]})");
  Holder& original = *w.object("T").behaviour<Holder>();
  // Set on the live object after loading. The copy still shows 0, while the registered value 7
  // comes through.
  original.runtimeOnly = 5;
  SceneObject& copy = w.scene().instantiate(w.object("T"));
  Holder& h = *copy.behaviour<Holder>();
  // Addresses are compared, since the child of the original has the same name. References into the
  // copied tree move to the copy's own parts; the one to Other leads out of the tree and stays as
  // it was.
  EXPECT_EQ(h.inside.get(), &copy.placement().child(0)->object());
  EXPECT_EQ(h.outside.get(), &w.object("Other"));
  EXPECT_EQ(h.self.get(), &h);
  EXPECT_EQ(h.value, 7);
  EXPECT_EQ(h.runtimeOnly, 0);
}

TEST(Objects, TemplatesStayInactiveAndTheirCopiesLive) {
  test::TestWorld w(registerAll);
  w.loadText(R"({"objects":[{"name":"Spawner","behaviours":[{"class":"Holder","outside":{"prefab":"crate"}}]}]})");
  SceneObject* tmpl = w.object("Spawner").behaviour<Holder>()->outside.get();
  // The lines below dereference the pointer, so the test has to stop here on null.
  ASSERT_NE(tmpl, nullptr);
  EXPECT_TRUE(tmpl->isTemplate());
  EXPECT_FALSE(tmpl->activeInHierarchy());
  EXPECT_EQ(w.scene().findByName("crate"), nullptr);  // templates are not part of the scene
  SceneObject& c = w.scene().instantiate(*tmpl, Vec3{0, 1, 0});
  EXPECT_EQ(c.name(), "crate(Clone)");
  EXPECT_TRUE(c.activeInHierarchy());
  // Needs the crate prefab to have at least one child; it shows that the whole copied tree is
  // live, not just its root.
  EXPECT_TRUE(c.placement().child(0)->object().activeInHierarchy());
  EXPECT_FALSE(c.isTemplate());
}

// What is put under a template becomes part of it (and its children with it) until it is taken
// out again.
TEST(Objects, AnObjectPutUnderATemplateIsPartOfItUntilTakenOut) {
  test::TestWorld w(registerAll);
  w.loadText(R"({"objects":[{"name":"Spawner","behaviours":[{"class":"Holder","outside":{"prefab":"crate"}}]},
      {"name":"Loose","children":[{"name":"Inner"}]}]})");
  SceneObject& tmpl = *w.object("Spawner").behaviour<Holder>()->outside.get();
  SceneObject& loose = w.object("Loose");
  SceneObject& inner = w.object("Loose/Inner");
  // Counted while Loose and Inner are still live, so the move must lower it by exactly 2 and the
  // way back must restore it.
  const std::size_t live = w.scene().objectCount();
  // Loose goes under the crate's child, not its root, so being a template has to reach Inner
  // through several levels.
  loose.placement().setParent(&tmpl.placement().child(0)->object().placement());
  EXPECT_TRUE(loose.isTemplate());
  EXPECT_TRUE(inner.isTemplate());
  EXPECT_FALSE(inner.activeInHierarchy());
  EXPECT_EQ(w.scene().findByName("Inner"), nullptr);
  EXPECT_EQ(w.scene().objectCount(), live - 2);
  // Spawner is the one root left: Loose now has a parent, and the template isn't listed as a root.
  EXPECT_EQ(w.scene().roots().size(), 1u);
  // Without a parent Loose is a root again beside Spawner. Inner is later found at its old
  // address, so the objects are moved, not made anew.
  loose.placement().setParent(nullptr);
  EXPECT_FALSE(loose.isTemplate());
  EXPECT_FALSE(inner.isTemplate());
  EXPECT_TRUE(inner.activeInHierarchy());
  EXPECT_EQ(w.scene().findByName("Inner"), &inner);
  EXPECT_EQ(w.scene().objectCount(), live);
  EXPECT_EQ(w.scene().roots().size(), 2u);
}

TEST(Placement, HierarchyKeepsWorldValuesWhenAsked) {
  test::TestWorld w;
  eng::Scene& s = w.emptyScene();
  SceneObject& parent = s.createObject("P");
  parent.placement().setPosition({10, 0, 0});
  parent.placement().setEulerAngles({0, 90, 0});
  parent.placement().setLocalScale({2, 2, 2});
  SceneObject& child = s.createObject("C");
  child.placement().setPosition({10, 0, 5});
  // Passing true keeps the world position and works out the local one from it. The child is {0, 0,
  // 5} away from the parent, so a length of 5 becomes 2.5 under the scale of 2.
  child.placement().setParent(&parent.placement(), true);
  EXPECT_NEAR(distance(child.placement().position(), Vec3{10, 0, 5}), 0, 1e-5);
  // With the parent turned 90 degrees about y, +z of the world is -x of the parent, halved by scale.
  EXPECT_NEAR(distance(child.placement().localPosition(), Vec3{-2.5f, 0, 0}), 0, 1e-5);
  // The step isn't stretched by the parent's own scale of 2: x goes from 10 to 11, not to 12.
  parent.placement().translate({0, 0, 1}, eng::Space::Self);  // own +z points along world +x
  EXPECT_NEAR(distance(parent.placement().position(), Vec3{11, 0, 0}), 0, 1e-5);
  parent.placement().translate({0, 0, 1}, eng::Space::World);
  EXPECT_NEAR(distance(parent.placement().position(), Vec3{11, 0, 1}), 0, 1e-5);
  // Passing false keeps the local position, which without a parent is the world position. The
  // moves of the parent since then make no difference.
  child.placement().setParent(nullptr, false);
  EXPECT_NEAR(distance(child.placement().position(), Vec3{-2.5f, 0, 0}), 0, 1e-5);
}

TEST(Placement, LookAtPointsForwardAtTheTarget) {
  test::TestWorld w;
  SceneObject& o = w.emptyScene().createObject("O");
  o.placement().setPosition({1, 1, 1});
  o.placement().lookAt({1, 1, 5});
  EXPECT_NEAR(distance(o.placement().forward(), Vec3{0, 0, 1}), 0, 1e-5);
  // The target is {3, 0, 0} away at the same height, so the look is level: forward is +x at unit
  // length and up stays the world's up.
  o.placement().lookAt({4, 1, 1});
  EXPECT_NEAR(distance(o.placement().forward(), Vec3{1, 0, 0}), 0, 1e-5);
  EXPECT_NEAR(distance(o.placement().up(), Vec3{0, 1, 0}), 0, 1e-5);
}

}  // namespace

namespace {
// The type itself is the key to a shared value. A count of 0 marks a newly made one, as the tests
// set 3.
struct Tally {
  int count = 0;
};

TEST(Objects, ASharedValueIsOnePerSceneAndGoesWithIt) {
  test::TestWorld w;
  eng::Scene& first = w.emptyScene("First");
  first.shared<Tally>().count = 3;
  EXPECT_EQ(first.shared<Tally>().count, 3);
  // Compares addresses: repeated calls give the same object, not equal copies.
  EXPECT_EQ(&first.shared<Tally>(), &first.shared<Tally>());
  // Opening the second scene ends the first, so the reference `first` must not be used from here
  // on.
  eng::Scene& second = w.emptyScene("Second");
  EXPECT_EQ(second.shared<Tally>().count, 0);
}

TEST(Objects, AProgramWideValueOutlivesScenesAndIsFreshInEveryRuntime) {
  {
    // The inner block ends this world and its runtime before the next one is made, so the 0 at the
    // end comes from a new runtime.
    test::TestWorld w;
    w.emptyScene("First");
    w.runtime->shared<Tally>().count = 3;
    w.emptyScene("Second");
    EXPECT_EQ(w.runtime->shared<Tally>().count, 3);
  }
  test::TestWorld fresh;
  EXPECT_EQ(fresh.runtime->shared<Tally>().count, 0);
}

TEST(Objects, ADestroyedHookTellsARemovalInPlayFromTheEndOfTheScene) {
  test::TestWorld w(registerAll);
  w.loadText(R"({"objects":[{"name":"Removed","behaviours":[{"class":"Farewell"}]},
                            {"name":"Stays","behaviours":[{"class":"Farewell"}]},
                            {"name":"NeverOn","active":false,"behaviours":[{"class":"Farewell"}]}]})");
  EXPECT_FALSE(w.scene().ending());
  // Only asks for the removal; the hook has run once the frame below is over.
  w.scene().destroy(w.object("Removed"));
  w.frame();
  EXPECT_EQ(w.prefs->getFloat("Removed"), 2);
  // Farewell writes only 1 or 2, so 0 means that its hook has not run for this object.
  EXPECT_EQ(w.prefs->getFloat("Stays"), 0);
  w.emptyScene("Next");
  EXPECT_EQ(w.prefs->getFloat("Stays"), 1);
  EXPECT_EQ(w.prefs->getFloat("NeverOn"), 0);  // never created, so it hears no end either
}
}  // namespace
