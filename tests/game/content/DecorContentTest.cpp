// The furniture mode and the exploration run as their scenes hold them. The dining room: a menu
// button Furniture<N> for each piece, calling SetMask(N), with a real template and a preview of
// that number (the preview a see-through ghost that cannot stop the pointer's ray, with its
// trigger, kinematic body and PiecePreview), the turn, cancel and undo buttons, and surfaces tagged
// "Respawn" to stand on. The run: every marker of the route, a trigger the pointer's ray passes,
// the way from each marker to the next clear of solid things, and CONTINUE on the finish card.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiRect.h"
#include "game/decor/Areas.h"
#include "game/decor/Furnisher.h"
#include "game/decor/FurnitureNames.h"
#include "game/decor/PiecePreview.h"
#include "game/decor/Stride.h"
#include "game/decor/TapWalker.h"
#include "support/GameWorld.h"

namespace {
constexpr int kIgnoreRaycast = 2;

const eng::Button* buttonOf(const eng::Scene& scene, const std::string& name) {
  const eng::SceneObject* o = scene.findByName(name);
  return o ? o->part<eng::Button>() : nullptr;
}

const game::Furnisher& decor(const eng::Scene& scene) {
  const game::Furnisher* found = nullptr;
  scene.forEachObject([&](eng::SceneObject& o) {
    if (!found) found = o.behaviour<game::Furnisher>();
  });
  if (!found) throw std::runtime_error("no DragAndDrop");
  return *found;
}

bool hasNumbered(const std::vector<eng::Ref<eng::Placement>>& templates, int n) {
  for (const auto& t : templates)
    if (t && game::matchesNumber(t->object().name(), n)) return true;
  return false;
}

bool everyObjectOn(const eng::SceneObject& o, int layer) {
  if (o.layer() != layer) return false;
  for (const eng::Placement* c : o.placement().children())
    if (!everyObjectOn(c->object(), layer)) return false;
  return true;
}

TEST(DiningRoom, EachMenuTileAsksForAPieceThatHasARealTemplateAndAPreview) {
  test::GameWorld w;
  w.open("diningRoom");
  const auto& d = decor(w.scene());
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    const eng::Button* tile = buttonOf(w.scene(), "Furniture" + std::to_string(n));
    ASSERT_NE(tile, nullptr);
    ASSERT_EQ(tile->onClick.size(), 1u);
    EXPECT_EQ(tile->onClick[0].className, "DragAndDrop");
    EXPECT_EQ(tile->onClick[0].operation, "SetMask");
    EXPECT_EQ(tile->onClick[0].arg, n);
    EXPECT_TRUE(hasNumbered(d.original, n));
    EXPECT_TRUE(hasNumbered(d.mask, n));
  }
  EXPECT_EQ(buttonOf(w.scene(), "Furniture9"), nullptr) << "eight pieces";
  for (const auto& m : d.mask) {
    ASSERT_TRUE(m);
    const eng::SceneObject& preview = m->object();
    SCOPED_TRACE(preview.name());
    EXPECT_TRUE(preview.behaviour<game::PiecePreview>());
    ASSERT_TRUE(preview.part<eng::PhysicsBody>());
    EXPECT_TRUE(preview.part<eng::PhysicsBody>()->isKinematic());
    ASSERT_TRUE(preview.part<eng::BoxCollider>());
    EXPECT_TRUE(preview.part<eng::BoxCollider>()->isTrigger());
    EXPECT_TRUE(everyObjectOn(preview, kIgnoreRaycast)) << "a preview never stops the pointer's ray";
  }
  for (const auto& o : d.original) {
    ASSERT_TRUE(o);
    ASSERT_TRUE(o->object().part<eng::BoxCollider>()) << o->object().name();
    EXPECT_FALSE(o->object().part<eng::BoxCollider>()->isTrigger()) << "a piece put down is in the way of the next";
  }
}

TEST(DiningRoom, HasTheFingersTurnCancelAndUndoButtonsAndPlacesToStand) {
  test::GameWorld w;
  w.open("diningRoom");
  const struct {
    const char* name;
    const char* op;
  } buttons[] = {{"TurnLeft", "TurnLeft"}, {"TurnRight", "TurnRight"}, {"CancelPiece", "CancelPiece"}, {"UndoPiece", "UndoPiece"}};
  for (const auto& b : buttons) {
    const eng::Button* button = buttonOf(w.scene(), b.name);
    ASSERT_NE(button, nullptr) << b.name;
    EXPECT_EQ(button->onClick.at(0).operation, b.op);
  }
  EXPECT_TRUE(buttonOf(w.scene(), "MenuButton"));
  int surfaces = 0;
  w.scene().forEachObject([&](eng::SceneObject& o) {
    if (o.compareTag("Respawn") && o.part<eng::BoxCollider>()) ++surfaces;
  });
  EXPECT_GE(surfaces, 3) << "the floor, the rug and the window bay";
}

TEST(ExplorationRunScene, HasEveryMarkerOfTheRouteAsATriggerThePointersRayPasses) {
  test::GameWorld w;
  w.open("first");
  for (std::string_view name : game::area::kRoute) {
    SCOPED_TRACE(name);
    const eng::SceneObject* marker = w.scene().findByName(name);
    ASSERT_NE(marker, nullptr);
    const auto* box = marker->part<eng::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(marker->layer(), kIgnoreRaycast);
  }
  const eng::SceneObject* cont = w.scene().findByName("ContinueButton");
  ASSERT_NE(cont, nullptr);
  EXPECT_FALSE(cont->activeInHierarchy()) << "until the goal";
}

TEST(ExplorationRunScene, TheWayFromEachMarkerToTheNextIsClearWhicheverRoomsWereDrawn) {
  std::set<std::pair<bool, bool>> drawn;  // which way round the TV room, which bedroom
  for (std::uint64_t seed = 1; seed <= 20 && drawn.size() < 4; ++seed) {
    test::GameWorld w(eng::RuntimeConfig{seed});
    w.open("first");
    w.frame();  // the rooms' variants are drawn
    const auto rooms = std::make_pair(w.object("TVRoom/Furniture180").activeSelf(), w.object("BedRoom/Bunks").activeSelf());
    if (!drawn.insert(rooms).second) continue;
    SCOPED_TRACE(testing::Message() << "turned " << rooms.first << ", bunks " << rooms.second);
    eng::PhysicsWorld& world = *w.scene().system<eng::PhysicsWorld>();
    const game::TapWalker* boy = nullptr;
    w.scene().forEachObject([&](eng::SceneObject& o) {
      if (!boy) boy = o.behaviour<game::TapWalker>();
    });
    ASSERT_NE(boy, nullptr);
    eng::Vec3 from = boy->placement().position();
    for (std::string_view name : game::area::kRoute) {
      SCOPED_TRACE(name);
      eng::Vec3 to = w.scene().findByName(name)->placement().position();
      to.y = from.y = 0;
      // A walker as wide as the widest player goes straight there.
      const eng::Vec3 reached = game::stride(world, from, to - from, 0.32f);
      EXPECT_LT(eng::distance(reached, to), 0.05f) << "stopped at " << reached.x << ", " << reached.z;
      from = to;
    }
  }
  EXPECT_EQ(drawn.size(), 4u) << "every pair of variants was tried";
}

}  // namespace
