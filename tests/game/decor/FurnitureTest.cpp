// Furnishing a room (Furnisher with its previews' PiecePreview, and Swiper) on a small room: a
// floor tagged "Respawn", a wall, a camera 10 m above looking straight down, and an interface
// panel down the screen's left edge. The wall is made before the floor, so a preview touching
// both hears of the wall first in each physics step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/RenderParts.h"
#include "game/decor/Furnisher.h"
#include "game/decor/FurnitureSave.h"
#include "support/GameWorld.h"
#include "support/Pointer.h"

namespace {
using eng::InputEvent;
using eng::Vec2;
using eng::Vec3;

// The camera sees 11.55 m of floor from the screen's bottom to its top and 6.5 m across: screen x
// 0.5 is world x 0, screen y 0.5 is world z 0. The wall stands at x 1.8 to 2.2 (screen x 0.78 to
// 0.84); the panel covers screen x 0 to 0.2.
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Vec2 kUpLeft{0.35f, 0.6f};  // world (-0.97, 0, 1.15): floor
constexpr Vec2 kOnWall{0.81f, 0.5f};  // world x 2.0: the wall
// The wall's near face is at x 1.8, so a pointer at 1.7 still hits floor while the chair's width
// crosses the face.
constexpr Vec2 kByWall{0.7617f, 0.5f};  // world x 1.7: floor, where a chair reaches into the wall
constexpr Vec2 kOnPanel{0.1f, 0.5f};
// From 10 m up, a 60 degree upright view covers 2 * 10 * tan(30) = 11.547 m, and 1080 / 1920 of
// that is 6.495 m across. Moving the camera or changing its view means working out both figures
// again.
constexpr float kMetresPerX = 6.4951905f;
constexpr float kMetresPerY = 11.547005f;
// Holds for floor at height 0 under this camera. For kUpLeft: (0.35 - 0.5) * 6.495 = -0.97 and
// (0.6 - 0.5) * 11.547 = 1.15.
Vec3 floorUnder(Vec2 s) { return {(s.x - 0.5f) * kMetresPerX, 0, (s.y - 0.5f) * kMetresPerY}; }

// The two template lists differ on purpose: 2 has a piece and a preview, 1 a piece alone, 5 a
// preview alone, and tests rely on each case. The key is pasted into the JSON as it is, so it must
// need no escaping.
std::string room(const std::string& saveKey) {
  return R"({"objects": [
    {"name": "Wall", "position": [2, 1.5, 0], "parts": [{"type": "BoxCollider", "size": [0.4, 3, 20]}]},
    {"name": "Floor", "tag": "Respawn", "parts": [{"type": "BoxCollider", "size": [20, 0.1, 20], "center": [0, -0.05, 0]}]},
    {"name": "Camera", "tag": "MainCamera", "position": [0, 10, 0], "euler": [90, 0, 0], "parts": [{"type": "ViewCamera"}]},
    {"name": "View", "behaviours": [{"class": "Swiper"}]},
    {"name": "Decor", "behaviours": [{"class": "DragAndDrop", "saveKey": ")" + saveKey + R"(",
      "original": [{"prefab": "2_chair"}, {"prefab": "1_table"}],
      "mask": [{"prefab": "2_chairMask"}, {"prefab": "5_plantMask"}]}]},
    {"name": "Canvas", "parts": [{"type": "Canvas"}], "children": [
      {"name": "Panel", "parts": [{"type": "UiRect", "anchor": "left", "pos": [108, 0], "size": [216, 1920]}, {"type": "Image"}]}]}
  ]})";
}

// Each test gets its own fixture and world. A test that wants a saved room writes the save before
// open(), since the room is furnished from it as it opens; decor() and preview() need an opened
// room.
class Furnishing : public ::testing::Test {
 protected:
  test::GameWorld w;
  void open(const std::string& saveKey = "furniture") {
    // One frame runs after loading, so that the room's behaviours have begun before a test calls
    // them.
    w.loadText(room(saveKey));
    w.frame();
  }
  game::Furnisher& decor() { return *w.object("Decor").behaviour<game::Furnisher>(); }
  // Hidden objects are found too, which the tests need for the piece that waits inactive. Objects
  // already marked for destruction are skipped, so a removed one counts as gone before the frame
  // is over.
  std::vector<eng::SceneObject*> named(const std::string& name) {
    std::vector<eng::SceneObject*> out;
    w.scene().forEachObject([&](eng::SceneObject& o) {
      if (o.name() == name && !o.pendingDestroy()) out.push_back(&o);
    });
    return out;
  }
  eng::SceneObject* preview() { return decor().preview() ? &decor().preview()->object() : nullptr; }
  // Needs a preview to be out: preview() gives null otherwise, and this does not check.
  eng::ColorRGBA previewColour() { return preview()->partInChildren<eng::MeshRenderer>()->material()->color("_Color"); }
  // Several frames follow each event because the colour and the flag depend on what the physics
  // steps report, not on the pointer alone.
  void pointer(InputEvent::Kind kind, Vec2 at, int frames = 3) {
    test::queuePointer(w, kind, at);
    w.frames(frames);
  }
  void moveTo(Vec2 at) { pointer(InputEvent::Kind::PointerMove, at); }
  bool valid() { return game::Furnisher::isOn(*w.runtime); }
  void expectAt(const eng::SceneObject& o, Vec3 where) {
    const Vec3 p = o.placement().position();
    EXPECT_NEAR(p.x, where.x, 0.02f);
    EXPECT_NEAR(p.y, where.y, 0.02f);
    EXPECT_NEAR(p.z, where.z, 0.02f);
  }
};

TEST_F(Furnishing, APieceMovedOntoTheFloorAndLetGoStandsThereAndIsSaved) {
  open();
  // One call makes two objects: the preview that follows the pointer and the real piece, which
  // stays inactive until it is placed.
  decor().SetMask(2);
  ASSERT_NE(preview(), nullptr);
  EXPECT_EQ(preview()->name(), "2_chairMask(Clone)");
  ASSERT_EQ(named("2_chair(Clone)").size(), 1u);
  EXPECT_FALSE(named("2_chair(Clone)")[0]->activeSelf()) << "the real piece waits hidden";
  // Set while a piece is being placed; Swiper reads it and leaves the view alone.
  EXPECT_EQ(w.prefs->getFloat("touchnum"), 1);

  pointer(InputEvent::Kind::PointerDown, kMiddle);
  moveTo(kUpLeft);
  expectAt(*preview(), floorUnder(kUpLeft) + Vec3{0, 0.01f, 0});
  EXPECT_TRUE(valid());
  EXPECT_EQ(previewColour(), (eng::ColorRGBA{0.35f, 0.9f, 0.45f, 0.55f})) << "green";
  pointer(InputEvent::Kind::PointerUp, kUpLeft);

  // Letting go on a green place removes the preview, shows the waiting piece where the preview
  // stood, clears the flag and writes the save, all without a further call.
  EXPECT_EQ(preview(), nullptr);
  EXPECT_TRUE(named("2_chairMask(Clone)").empty());
  const auto chairs = named("2_chair(Clone)");
  ASSERT_EQ(chairs.size(), 1u);
  EXPECT_TRUE(chairs[0]->activeInHierarchy());
  expectAt(*chairs[0], floorUnder(kUpLeft) + Vec3{0, 0.01f, 0});
  EXPECT_FALSE(valid());
  const auto saved = game::readSavedRoom(w.prefs->getString("furniture")).entries;
  ASSERT_TRUE(saved.size() == 1u && saved[0].piece);
  EXPECT_EQ(saved[0].piece->piece, 2);
  EXPECT_NEAR(saved[0].piece->at.x, floorUnder(kUpLeft).x, 0.02f);
}

TEST_F(Furnishing, ALetGoOnARedPlaceDoesNothingAndThePreviewFollowsOn) {
  open();
  decor().SetMask(2);
  pointer(InputEvent::Kind::PointerDown, kMiddle);
  moveTo(kOnWall);
  EXPECT_FALSE(valid());
  EXPECT_EQ(previewColour(), (eng::ColorRGBA{0.95f, 0.25f, 0.2f, 0.55f})) << "red";
  // The release is ignored, not taken as a cancel: the preview and its hidden piece both stay, and
  // the later move turns the place green again.
  pointer(InputEvent::Kind::PointerUp, kOnWall);
  ASSERT_NE(preview(), nullptr);
  EXPECT_FALSE(named("2_chair(Clone)")[0]->activeSelf());
  moveTo(kUpLeft);
  expectAt(*preview(), floorUnder(kUpLeft) + Vec3{0, 0.01f, 0});
  EXPECT_TRUE(valid()) << "off the wall it is green again";
  // A refused release must not touch the save.
  EXPECT_EQ(w.prefs->getString("furniture"), "");
}

TEST_F(Furnishing, APreviewOnTheFloorThatReachesIntoTheWallIsRedWhateverIsReportedLast) {
  open();
  decor().SetMask(2);
  // Twelve frames leave room for several physics steps. In each the wall is reported before the
  // floor, so a flag that simply followed the last report would turn green here.
  pointer(InputEvent::Kind::PointerDown, kByWall, 12);
  expectAt(*preview(), floorUnder(kByWall) + Vec3{0, 0.01f, 0});
  EXPECT_FALSE(valid());
  pointer(InputEvent::Kind::PointerUp, kByWall);
  EXPECT_EQ(decor().placedCount(), 0u);
  moveTo(kUpLeft);
  // Red must not stick: once the preview has left the wall, the floor alone makes the place valid.
  EXPECT_TRUE(valid());
}

TEST_F(Furnishing, TheSecondaryButtonCancelsEvenOnAGreenPlace) {
  open();
  decor().SetMask(2);
  // No button is down here; the preview follows a pointer that merely moves.
  moveTo(kUpLeft);
  ASSERT_TRUE(valid());
  InputEvent right;
  right.kind = InputEvent::Kind::MouseButton;
  right.button = 1;
  right.down = true;
  right.pos = kUpLeft;
  w.runtime->input().queue(right);
  w.frames(2);
  // A cancel removes the hidden piece along with the preview, or an inactive chair would be left
  // behind in the scene.
  EXPECT_EQ(preview(), nullptr);
  EXPECT_TRUE(named("2_chair(Clone)").empty());
  EXPECT_TRUE(named("2_chairMask(Clone)").empty());
}

TEST_F(Furnishing, ALetGoOverTheInterfaceNeverPlaces) {
  open();
  decor().SetMask(2);
  pointer(InputEvent::Kind::PointerDown, kUpLeft);
  ASSERT_TRUE(valid());
  moveTo(kOnPanel);
  // Over the interface the pointer is not in the room: the preview waits where it was.
  expectAt(*preview(), floorUnder(kUpLeft) + Vec3{0, 0.01f, 0});
  // The preview still stands on a good place, so it is the pointer being over the panel that has
  // to stop the placing.
  pointer(InputEvent::Kind::PointerUp, kOnPanel);
  EXPECT_NE(preview(), nullptr);
  EXPECT_FALSE(named("2_chair(Clone)")[0]->activeSelf());
}

TEST_F(Furnishing, ThePreviewNeverClimbsOntoItself) {
  open();
  decor().SetMask(2);
  // The pointer rests for 60 frames. If its ray could hit the preview's own collider, the preview
  // would be set on top of itself again and again; its height must stay at 0.01.
  pointer(InputEvent::Kind::PointerDown, kMiddle, 60);
  expectAt(*preview(), {0, 0.01f, 0});
}

TEST_F(Furnishing, TheWheelAndTheTurnButtonsTurnThePreviewByFortyFiveDegrees) {
  open();
  decor().SetMask(2);
  w.frame();
  auto yaw = [&] { return preview()->placement().localEulerAngles().y; };
  // One notch that arrives in three parts, one a frame: 45 degrees in each of those frames.
  for (int i = 0; i < 3; ++i) {
    InputEvent scroll;
    scroll.kind = InputEvent::Kind::Scroll;
    // The turn goes by the wheel's direction, not its amount: a third of a notch turns as far as a
    // whole one.
    scroll.scroll = 1.0f / 3;
    w.runtime->input().queue(scroll);
    w.frame();
    EXPECT_NEAR(yaw(), 45.0f * static_cast<float>(i + 1), 1e-3f);
  }
  w.frames(3);
  EXPECT_NEAR(yaw(), 135, 1e-3f) << "frames without the wheel do not turn it";
  InputEvent back;
  back.kind = InputEvent::Kind::Scroll;
  back.scroll = -1;
  w.runtime->input().queue(back);
  w.frame();
  EXPECT_NEAR(yaw(), 90, 1e-3f);
  // The turn buttons act at once, with no frame between the call and the check: 90 + 45 = 135,
  // then two turns left give 45.
  decor().TurnRight();
  EXPECT_NEAR(yaw(), 135, 1e-3f);
  decor().TurnLeft();
  decor().TurnLeft();
  EXPECT_NEAR(yaw(), 45, 1e-3f);

  moveTo(kUpLeft);
  pointer(InputEvent::Kind::PointerDown, kUpLeft);
  pointer(InputEvent::Kind::PointerUp, kUpLeft);
  // The turn is given to the preview, so the real piece must take over its rotation as well as its
  // position.
  EXPECT_NEAR(named("2_chair(Clone)")[0]->placement().localEulerAngles().y, 45, 1e-3f) << "it stands as it was turned";
}

TEST_F(Furnishing, ANumberThatMatchesNothingMakesNothingAndLeavesTheSwipeFree) {
  open();
  // Counting objects catches anything left over under whatever name, such as a hidden piece made
  // before the search for its preview failed.
  const std::size_t before = w.scene().objectCount();
  decor().SetMask(9);
  w.frame();
  EXPECT_EQ(w.scene().objectCount(), before);
  // The key must not exist at all; a value of 0 would mean that something had been written.
  EXPECT_FALSE(w.prefs->has("touchnum"));
  EXPECT_FALSE(decor().previewing());
}

TEST_F(Furnishing, APieceWithoutAPreviewWaitsHiddenAndAPreviewWithoutAPieceLeavesNothing) {
  open();
  decor().SetMask(1);  // a table, but no preview of it
  EXPECT_FALSE(decor().previewing());
  EXPECT_FALSE(w.prefs->has("touchnum")) << "no preview, no block on the swipe";
  decor().SetMask(5);  // a plant's preview, but no plant
  ASSERT_TRUE(decor().previewing());
  EXPECT_TRUE(named("1_table(Clone)").empty()) << "the new choice replaced the table waiting hidden";
  moveTo(kUpLeft);
  pointer(InputEvent::Kind::PointerDown, kUpLeft);
  // The place is green but there is no piece to show, so the release ends the preview, adds
  // nothing to the count and leaves no object behind.
  pointer(InputEvent::Kind::PointerUp, kUpLeft);
  EXPECT_FALSE(decor().previewing()) << "the release ends the preview";
  EXPECT_TRUE(named("5_plantMask(Clone)").empty());
  EXPECT_EQ(decor().placedCount(), 0u);
}

TEST_F(Furnishing, ANewChoiceReplacesThePreviewBeingPlaced) {
  open();
  decor().SetMask(2);
  // The second call comes before a frame has run, so it must clear away both the preview and the
  // hidden piece of the first.
  decor().SetMask(2);
  w.frame();
  EXPECT_EQ(named("2_chairMask(Clone)").size(), 1u);
  EXPECT_EQ(named("2_chair(Clone)").size(), 1u);
}

TEST_F(Furnishing, TheRoomStandsFurnishedWhenItOpensAgainAndUndoTakesTheLastPieceAway) {
  // Piece 7 has no template in this room and is put last, so that undo has to tell the last piece
  // standing from the last entry in the save.
  w.prefs->setString("furniture", game::encodeFurniture({{2, {1, 0.01f, 2}, {0, 90, 0}}, {1, {-1, 0.01f, -3}, {0, 0, 0}},
                                                         {7, {0, 0, 0}, {0, 0, 0}}}));
  open();
  ASSERT_EQ(named("2_chair(Clone)").size(), 1u);
  expectAt(*named("2_chair(Clone)")[0], {1, 0.01f, 2});
  EXPECT_NEAR(named("2_chair(Clone)")[0]->placement().localEulerAngles().y, 90, 1e-3f);
  ASSERT_EQ(named("1_table(Clone)").size(), 1u) << "a piece this room no longer has (7) is left out";
  EXPECT_EQ(decor().placedCount(), 2u);

  // Takes away the table, the last piece that stands, although 7 comes after it in the save; the
  // entries left are 2 and 7 in their old order.
  decor().UndoPiece();
  w.frame();
  EXPECT_TRUE(named("1_table(Clone)").empty());
  // The piece this room has no template for stays in the save, in its place.
  const auto saved = game::readSavedRoom(w.prefs->getString("furniture")).entries;
  ASSERT_EQ(saved.size(), 2u);
  ASSERT_TRUE(saved[0].piece && saved[1].piece);
  EXPECT_EQ(saved[0].piece->piece, 2);
  EXPECT_EQ(saved[1].piece->piece, 7);
  // The first of these takes the chair; the second finds nothing standing and must leave the entry
  // for 7 alone.
  decor().UndoPiece();
  decor().UndoPiece();
  const auto left = game::readSavedRoom(w.prefs->getString("furniture")).entries;
  ASSERT_EQ(left.size(), 1u) << "undo takes away what stands, never what the save kept";
  EXPECT_EQ(left[0].piece->piece, 7);
}

TEST_F(Furnishing, AnUnreadableSaveIsAWarningAndAnEmptyRoom) {
  // A list cut off in the middle is not parsed in part: the whole text counts as unreadable and
  // the room opens with a warning.
  w.prefs->setString("furniture", "[{\"piece\": ");
  open();
  EXPECT_EQ(decor().placedCount(), 0u);
  EXPECT_TRUE(w.log().hasMessage("warning", "not a list of pieces"));
  EXPECT_EQ(w.prefs->getString("furniture"), "[{\"piece\": ") << "left as it was until a piece is placed";
}

TEST_F(Furnishing, ARoomWithoutASaveKeyForgets) {
  open("");
  decor().SetMask(2);
  moveTo(kUpLeft);
  pointer(InputEvent::Kind::PointerDown, kUpLeft);
  pointer(InputEvent::Kind::PointerUp, kUpLeft);
  // The piece is placed and counted as usual; what is missing is the write to the preferences.
  EXPECT_EQ(decor().placedCount(), 1u);
  EXPECT_FALSE(w.prefs->has(""));
}

TEST_F(Furnishing, TheValidPlaceFlagIsOneForTheProgramKeptAcrossScenesAndFreshInANewRun) {
  open();
  decor().SetMask(2);
  moveTo(kUpLeft);
  ASSERT_TRUE(valid());
  // The new scene has no Furnisher to reset the flag, so its value must come from the runtime,
  // where it outlives the scene that set it.
  w.loadText(R"({"objects": [{"name": "Elsewhere"}]})", "Other");
  w.frame();
  EXPECT_TRUE(game::Furnisher::isOn(*w.runtime)) << "a scene switch keeps it";
  // Made while the first world is still running with its flag set, so a flag shared by the whole
  // process would show up as true here.
  test::GameWorld another;
  EXPECT_FALSE(game::Furnisher::isOn(*another.runtime)) << "each program run has its own";
  w.loadText(room("furniture"));
  w.frame();
  EXPECT_FALSE(valid()) << "a room's DragAndDrop begins with it false";
}

// Swiper: a moving finger turns the view, unless "touchnum" says a piece is being placed.
struct Swipe {
  eng::TouchPhase phase;
  float touchnum;   // before the frame
  bool turns;
  float touchnumAfter;
};
void PrintTo(const Swipe& s, std::ostream* os) { *os << eng::touchPhaseName(s.phase) << " with touchnum " << s.touchnum; }

class Swiping : public ::testing::TestWithParam<Swipe> {};

// Swiper is tested alone here: touchnum is set by hand after the room has begun and no preview is
// out, so nothing but Swiper acts on it during the frame.
TEST_P(Swiping, TurnsTheViewByTheFingersMovementOnlyWhileNothingIsPlaced) {
  const Swipe& s = GetParam();
  test::GameWorld w;
  w.loadText(room("furniture"));
  w.frame();
  w.prefs->setFloat("touchnum", s.touchnum);
  InputEvent e;
  e.kind = InputEvent::Kind::Touches;
  // 100 pixels to the right and 50 up, at the default 0.1 degrees a pixel.
  e.touches = {{0, s.phase, {0.5f, 0.5f}, {100.0f / 1080, 50.0f / 1920}}};
  w.runtime->input().queue(e);
  w.frame();
  const Vec3 euler = w.object("View").placement().eulerAngles();
  if (s.turns) {
    // 100 pixels * 0.1 = 10 degrees about y. The 50 pixels upward give -5 degrees about x, which
    // reads as 355 because Euler angles come back from 0 to 360.
    EXPECT_NEAR(euler.y, 10, 1e-3f);
    EXPECT_NEAR(euler.x, 355, 1e-3f) << "up on the screen tips it back";
  } else {
    EXPECT_NEAR(euler.y, 0, 1e-4f);
  }
  EXPECT_EQ(w.prefs->getFloat("touchnum"), s.touchnumAfter);
}

// A moving finger leaves the block as it is, while a touch that begins, rests or ends clears it
// without turning the view.
INSTANTIATE_TEST_SUITE_P(Touch, Swiping,
                         ::testing::Values(Swipe{eng::TouchPhase::Moved, 0, true, 0},
                                           Swipe{eng::TouchPhase::Moved, 1, false, 1},
                                           Swipe{eng::TouchPhase::Began, 1, false, 0},
                                           Swipe{eng::TouchPhase::Stationary, 1, false, 0},
                                           Swipe{eng::TouchPhase::Ended, 1, false, 0}));

// A touch that begins clears touchnum in Swiper, as the table above shows, so the block has to be
// raised again while a preview is out. Without that the moves below would turn the view.
TEST_F(Furnishing, AFingerPlacingAPieceDoesNotTurnTheView) {
  open();
  decor().SetMask(2);
  auto touch = [&](eng::TouchPhase phase, Vec2 at, Vec2 delta) {
    InputEvent e;
    e.kind = InputEvent::Kind::Touches;
    e.touches = {{0, phase, at, delta}};
    w.runtime->input().queue(e);
    w.frame();
  };
  touch(eng::TouchPhase::Began, kMiddle, {});
  // Five steps of 0.03 bring the finger from 0.5 to 0.35. Each is 32.4 pixels, which would turn an
  // unblocked view by 3.24 degrees, far beyond the tolerance of the check.
  for (int i = 1; i <= 5; ++i) touch(eng::TouchPhase::Moved, {0.5f - 0.03f * static_cast<float>(i), 0.5f}, {-0.03f, 0});
  EXPECT_NEAR(w.object("View").placement().eulerAngles().y, 0, 1e-4f);
  // Lifting the finger places the piece just as letting go of the pointer does, and so ends the
  // block.
  touch(eng::TouchPhase::Ended, {0.35f, 0.5f}, {});
  EXPECT_EQ(decor().placedCount(), 1u);
  // Nothing being placed any more: the next swipe turns the view.
  touch(eng::TouchPhase::Began, kMiddle, {});
  // 0.05 of the width is 54 pixels, or 5.4 degrees at the default rate, well over the 1 degree
  // asked for.
  touch(eng::TouchPhase::Moved, {0.55f, 0.5f}, {0.05f, 0});
  EXPECT_GT(w.object("View").placement().eulerAngles().y, 1);
}

}  // namespace
