// Buttons: a pointer release inside a button presses it, topmost first; presses by name.
#include <gtest/gtest.h>


#include "engine/core/Scene.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/ViewCamera.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "support/CaseName.h"
#include "support/TestBehaviours.h"
#include "support/TestWorld.h"

namespace {
using eng::InputEvent;

// Positions are centres in pixels from the bottom left, so Plus covers 100..300 x 150..250, Cover
// 225..275 x 175..225 and Bar 125..175 x 175..225. Cover and Bar come after Plus and so lie on top
// of it; only Bar is set to let hits through. Hidden stretches over the whole canvas and would sit
// above them all, but it starts inactive.
const char* kScene = R"({"objects":[
  {"name":"Counter","behaviours":[{"class":"PressCounter"}]},
  {"name":"Canvas","parts":[{"type":"Canvas"}],"children":[
    {"name":"Plus","parts":[{"type":"UiRect","anchor":"bottomLeft","pos":[200,200],"size":[200,100]},
      {"type":"Button","onClick":[{"target":"Counter","class":"PressCounter","op":"add","arg":5}]},
      {"type":"Image"}]},
    {"name":"Cover","parts":[{"type":"UiRect","anchor":"bottomLeft","pos":[250,200],"size":[50,50]},{"type":"Image"}]},
    {"name":"Bar","parts":[{"type":"UiRect","anchor":"bottomLeft","pos":[150,200],"size":[50,50]},{"type":"FillImage","raycastTarget":false}]},
    {"name":"Hidden","active":false,"parts":[{"type":"UiRect","anchor":"stretch","size":[0,0]},
      {"type":"Button","onClick":[{"target":"Counter","class":"PressCounter","op":"pressed"}]}]}
  ]}]})";

// Each test gets its own world and scene, so the press count starts from 0 and tests do not depend
// on each other's order.
class Buttons : public ::testing::Test {
 protected:
  test::TestWorld world{test::registerTestBehaviours};
  void SetUp() override { world.loadText(kScene); }
  // The counter is read through the preferences, under the key "presses". The tests expect 0 there
  // when no button has been pressed.
  float presses() { return world.runtime->prefs().getFloat("presses"); }
  // Takes pixels on the 1080 x 1920 screen and turns them into the 0..1 positions that input
  // events carry. Down and up go into separate frames, so the interface sees a held pointer in
  // between, and both carry the same point.
  void tap(float px, float py) {
    eng::Vec2 n{px / 1080.0f, py / 1920.0f};
    InputEvent down{InputEvent::Kind::PointerDown, n, {}, {}, false, 0, 0};
    InputEvent up{InputEvent::Kind::PointerUp, n, {}, {}, false, 0, 0};
    world.runtime->input().queue(down);
    world.frame();
    world.runtime->input().queue(up);
    world.frame();
  }
};

// The first tap is also inside Bar's rect (125..175 x 175..225), so it has to pass through Bar to
// reach Plus. The second is 50 pixels right of Plus's edge at 300 and must leave the count at 5.
TEST_F(Buttons, AReleaseInsideAButtonPressesIt) {
  tap(150, 180);  // inside Plus: its rect is 100..300 x 150..250
  EXPECT_EQ(presses(), 5);
  tap(350, 180);  // outside
  EXPECT_EQ(presses(), 5);
}

// Cover has an image but no button. It still takes the release, and nothing is passed on to the
// button underneath, so the count stays 0 until the second tap.
TEST_F(Buttons, TheTopmostElementTakesTheRelease) {
  tap(250, 200);  // on the image that covers part of the button
  EXPECT_EQ(presses(), 0);
  tap(150, 200);  // on a bar that lets a finger through
  EXPECT_EQ(presses(), 5);
}

// After the quarter turn Plus covers 150..250 x 100..300. The point (200, 290) is inside only the
// turned rect and (290, 200) only the unturned one, so the two taps tell them apart. Both points
// are clear of Cover.
TEST_F(Buttons, RotatedAndScaledRectsAreHitAsDrawn) {
  auto& plus = world.object("Canvas/Plus");
  plus.placement().setLocalEulerAngles({0, 0, 90});  // now 100 wide and 200 tall around (200, 200)
  world.frame();
  tap(200, 290);
  EXPECT_EQ(presses(), 5);
  tap(290, 200);
  EXPECT_EQ(presses(), 5);
  // At a quarter of the size the turned rect is 25 wide and 50 tall, 187.5..212.5 x 175..225, so
  // the tap at y 290 that pressed it before now misses.
  plus.placement().setLocalScale({0.25f, 0.25f, 1});
  world.frame();
  tap(200, 290);
  EXPECT_EQ(presses(), 5);
}

// A press by name needs no pointer and reports whether a button was pressed. The refused calls
// must also leave the count alone: it is 5 from Plus, then 6 once Hidden is active, because its
// "pressed" op adds 1.
TEST_F(Buttons, PressesByNameOnlyReachActiveButtons) {
  auto* ui = world.scene().system<eng::UiSystem>();
  EXPECT_TRUE(ui->pressByName("Plus"));
  EXPECT_FALSE(ui->pressByName("Hidden"));
  EXPECT_FALSE(ui->pressByName("Nothing"));
  EXPECT_EQ(presses(), 5);
  world.object("Canvas/Hidden").setActive(true);
  EXPECT_TRUE(ui->pressByName("Hidden"));
  EXPECT_EQ(presses(), 6);
}

}  // namespace

// A canvas under a 3D object (a walker's arrow, a bomb's button) stays on the screen: wherever
// the object goes, turns or grows, its elements are laid out and hit in screen pixels.
TEST(CanvasUnderAnObject, StaysOnTheScreenHoweverTheObjectMoves) {
  test::TestWorld world{test::registerTestBehaviours};
  // Walker starts away from the origin, turned by 70 degrees and scaled by 2. If any of that
  // reached the canvas, Plus would not be at (200, 200) with no rotation on the very first check.
  world.loadText(R"({"objects":[
    {"name":"Counter","behaviours":[{"class":"PressCounter"}]},
    {"name":"Walker","position":[40,5,12],"euler":[0,70,0],"scale":2,"children":[
      {"name":"Canvas","parts":[{"type":"Canvas"}],"children":[
        {"name":"Plus","parts":[{"type":"UiRect","anchor":"bottomLeft","pos":[200,200],"size":[200,100]},
          {"type":"Image"},
          {"type":"Button","onClick":[{"target":"Counter","class":"PressCounter","op":"add","arg":1}]}]}]}]}]})");
  auto& walker = world.object("Walker").placement();
  auto& plus = world.object("Walker/Canvas/Plus").placement();
  // The checks come before the moves, so the first round tests the pose from the scene and the
  // next two test the poses left by the round before. The uneven scale (0.5, 0.1, 0.5) would also
  // skew the elements if it were inherited.
  for (int step = 0; step < 3; ++step) {
    world.frame();
    EXPECT_NEAR(plus.position().x, 200, 1e-3);
    EXPECT_NEAR(plus.position().y, 200, 1e-3);
    EXPECT_TRUE(plus.rotation() == eng::Quat::identity());
    walker.translate({3, 0, -7});
    walker.rotate({0, 35, 0});
    walker.setLocalScale({0.5f, 0.1f, 0.5f});
  }
  // The count is compared with no frame in between, so it tests the move itself: translating the
  // walker must not mark Plus as changed, not even until the next layout puts it back.
  const auto changes = plus.changeCount();
  walker.translate({1, 1, 1});
  EXPECT_EQ(plus.changeCount(), changes) << "the object's moves do not reach the screen";

  // The frame that follows runs the layout again, which must keep the new place instead of
  // returning Plus to the 200, 200 of the scene.
  plus.setPosition({640, 900, 0});  // moving an element by code still moves its anchored position
  world.frame();
  EXPECT_NEAR(plus.position().x, 640, 1e-3);
  auto* ui = world.scene().system<eng::UiSystem>();
  // Plus now covers 540..740 x 850..950. The first point is inside that, and the second is inside
  // the rect it has left, so hits must follow the move.
  EXPECT_NE(ui->buttonAt({650, 905}), nullptr);
  EXPECT_EQ(ui->buttonAt({210, 205}), nullptr);
}

// The canvas's origin is expected at the screen point of the parent's position plus worldOffset.
// Bar is anchored at the bottom left with pos (0, 40), so it should sit 40 pixels above that
// point.
TEST(CanvasFollowingItsParent, HangsItsElementsOverTheObjectAsTheCameraSeesIt) {
  test::TestWorld world{test::registerTestBehaviours};
  world.loadText(R"({"objects":[
    {"name":"Camera","tag":"MainCamera","position":[0,10,-10],"euler":[45,0,0],"parts":[{"type":"ViewCamera"}]},
    {"name":"Thing","position":[2,0,3],"children":[
      {"name":"Canvas","parts":[{"type":"Canvas","followParent":true,"worldOffset":[0,1.5,0]}],"children":[
        {"name":"Bar","parts":[{"type":"UiRect","anchor":"bottomLeft","pos":[0,40],"size":[120,20]},{"type":"FillImage"}]}]}]}]})");
  const auto& camera = *world.object("Camera").part<eng::ViewCamera>();
  auto& thing = world.object("Thing").placement();
  const auto& bar = world.object("Thing/Canvas/Bar").placement();
  // The first place is the one in the scene; the second checks that the canvas follows when the
  // object moves, not only when it is loaded.
  for (eng::Vec3 at : {eng::Vec3{2, 0, 3}, eng::Vec3{-4, 0, 8}}) {
    thing.setPosition(at);
    world.frame();
    // The offset repeats the worldOffset of the scene text, so the two have to be changed
    // together.
    const eng::Vec3 seen = camera.worldToScreen(at + eng::Vec3{0, 1.5f, 0});
    EXPECT_NEAR(bar.position().x, seen.x, 1e-2);
    EXPECT_NEAR(bar.position().y, seen.y + 40, 1e-2);
  }
  // The camera is at (0, 10, -10) and looks 45 degrees down along +z. The followed point (0, 1.5,
  // -30) is about 8 units behind it, where a plain projection could mirror it back into view. Bar
  // must end up left of and below the screen even with its 40 pixels of height.
  thing.setPosition({0, 0, -30});  // behind the camera: nowhere on the screen
  world.frame();
  EXPECT_LT(bar.position().x, 0);
  EXPECT_LT(bar.position().y, 0);
}

// The element a point hits is the last one drawn there that takes hits: canvases by sort order
// (of equal ones, the one that became active later on top), then each canvas's tree, children
// after their parents. Checked on a grid against the drawing order itself.
TEST(HitTest, TheTopmostElementIsTheLastDrawnThatTakesHits) {
  test::TestWorld world{test::registerTestBehaviours};
  // A4 is inactive but would cover all of A1 and be drawn after A2 and A3. If inactive elements
  // were not left out, it would win at the points where A1 or A2 is expected below.
  world.loadText(R"({"objects":[
    {"name":"High","parts":[{"type":"Canvas","sortOrder":2}],"children":[
      {"name":"H1","parts":[{"type":"UiRect","anchor":"bottomLeft","pos":[150,150],"size":[100,100]},{"type":"Image"}]}]},
    {"name":"LowA","parts":[{"type":"Canvas"}],"children":[
      {"name":"A1","parts":[{"type":"UiRect","anchor":"bottomLeft","pos":[200,200],"size":[400,400]},{"type":"Image"}],
       "children":[
        {"name":"A2","parts":[{"type":"UiRect","anchor":"bottomLeft","pos":[50,50],"size":[100,100]},{"type":"Button"}]},
        {"name":"A3","parts":[{"type":"UiRect","anchor":"bottomLeft","pos":[80,80],"size":[100,100]},
          {"type":"Image","raycastTarget":false}]},
        {"name":"A4","active":false,"parts":[{"type":"UiRect","anchor":"stretch","size":[0,0]},{"type":"Image"}]}]}]},
    {"name":"LowB","parts":[{"type":"Canvas"}],"children":[
      {"name":"B1","parts":[{"type":"UiRect","anchor":"bottomLeft","pos":[500,500],"size":[300,300]},{"type":"FillImage"}]},
      {"name":"B2","parts":[{"type":"UiRect","anchor":"bottomLeft","pos":[650,150],"size":[100,600]},{"type":"TextLabel","text":"x"}]}]}]})");
  world.frame();
  const auto* ui = world.scene().system<eng::UiSystem>();
  // Finds the answer a second way, straight from the draw order: it walks the layers and their
  // elements from last to first and returns the first one that takes hits and contains the point,
  // or null when there is none.
  auto drawnLast = [&](eng::Vec2 p) -> const eng::UiRect* {
    const auto layers = ui->drawOrder();
    for (auto l = layers.rbegin(); l != layers.rend(); ++l)
      for (auto e = l->elements.rbegin(); e != l->elements.rend(); ++e) {
        const eng::SceneObject& o = (*e)->object();
        const auto* image = o.part<eng::Image>();
        // An image decides by its own raycastTarget, even on an object that also has a button.
        // Without an image, a button or a fill image is enough, so A2 takes hits with only a
        // Button, while B2 with only text does not.
        const bool takes = image ? image->raycastTarget : o.part<eng::Button>() || o.part<eng::FillImage>();
        if (takes && (*e)->containsScreenPoint(p)) return *e;
      }
    return nullptr;
  };
  // Counts the points that hit something, because the comparison alone would also pass if both
  // sides returned null everywhere. A1 by itself holds 15 x 15 = 225 grid points inside its edges,
  // which is why more than 200 is a fair floor.
  int hits = 0;
  for (float x = 0; x <= 900; x += 25)
    for (float y = 0; y <= 900; y += 25) {
      EXPECT_EQ(ui->hitTest({x, y}), drawnLast({x, y})) << x << "," << y;
      hits += ui->hitTest({x, y}) != nullptr;
    }
  EXPECT_GT(hits, 200);
  // Rects are centred on their positions: H1 covers 100..200, A1 0..400, A2 0..100 and A3 30..130
  // of it, B1 350..650, B2 600..700 x -150..450.
  EXPECT_EQ(&ui->hitTest({150, 150})->object(), &world.object("High/H1")) << "the higher sort order";
  // The point (380, 380) is inside both A1 and B1. Neither canvas names a sort order, so only the
  // order in which they became active decides.
  EXPECT_EQ(&ui->hitTest({380, 380})->object(), &world.object("LowB/B1")) << "the later of equal sort orders";
  EXPECT_EQ(&ui->hitTest({50, 50})->object(), &world.object("LowA/A1/A2")) << "a child over its parent";
  // The point (120, 40) is inside A3 but 20 pixels right of A2, so the hit falls through A3 to
  // their parent.
  EXPECT_EQ(&ui->hitTest({120, 40})->object(), &world.object("LowA/A1")) << "an image without hits lets them through";
  // B1 starts at y 350, so B2's text is the only element at this point and nothing behind it can
  // take the hit.
  EXPECT_EQ(ui->hitTest({650, 300}), nullptr) << "text takes no hits";
}

// Which releases press a button: a pointer (the mouse or any finger) that went down on the button
// and comes up on it; a pointer that went down elsewhere only presses a button that accepts drops.
namespace {
using Frame = std::vector<InputEvent>;

// The first three are the centres of the buttons with those names. kField is the centre of
// Revealed, so it is empty field until that button is switched on.
constexpr eng::Vec2 kPlus{200, 200}, kOther{700, 200}, kDrop{200, 600}, kField{540, 1500};

// Events carry positions as fractions of the 1080 x 1920 screen, while the tables and the scene
// use pixels.
eng::Vec2 norm(eng::Vec2 px) { return {px.x / 1080.0f, px.y / 1920.0f}; }
InputEvent mouse(InputEvent::Kind kind, eng::Vec2 px) { return {kind, norm(px), {}, {}, false, 0, 0}; }
InputEvent down(eng::Vec2 px) { return mouse(InputEvent::Kind::PointerDown, px); }
InputEvent move(eng::Vec2 px) { return mouse(InputEvent::Kind::PointerMove, px); }
// The release carries no useful position, only zeros. The rows still expect presses on buttons, so
// the release has to count where the last down or move left the pointer; that is why rows that
// slide queue a move before it.
InputEvent up() { return mouse(InputEvent::Kind::PointerUp, {}); }
struct Finger {
  int id;
  eng::TouchPhase phase;
  eng::Vec2 at;
};
// One event holds the whole list of touches for a frame. A finger left out of the list counts as
// having come up, so rows that keep a finger down must list it in each frame.
InputEvent fingers(std::vector<Finger> list) {
  InputEvent e{InputEvent::Kind::Touches, {}, {}, {}, false, 0, 0};
  for (const Finger& f : list) e.touches.push_back({f.id, f.phase, norm(f.at), {}});
  return e;
}

struct ReleaseCase {
  const char* name;
  // The events of one inner list are queued together before a single frame runs. An empty list is
  // a frame without input.
  std::vector<Frame> frames;
  bool revealMidway;  // the hidden button shows over the field after the first frame
  // Each button adds a different power of ten, so the total shows which were pressed and how
  // often: 11 would be Plus and Other, 20 would be Other twice.
  float presses;      // Plus adds 1, Other 10, Drop 100, Revealed 1000
};

using P = eng::TouchPhase;
// The rows come in pairs that differ in one thing. A carry from the field onto Plus gives 0, but
// the same carry onto Drop gives 100. Revealed gives 0 when it appears under a pointer already
// down, and 1000 when it appears before the press. Where two fingers come up over Other, only the
// one that went down there counts, so the total is 10 and not 20.
const ReleaseCase kReleases[] = {
    {"a tap on a button", {{down(kPlus)}, {up()}}, false, 1},
    {"down and up in one frame", {{down(kPlus), up()}}, false, 1},
    {"slid off the button", {{down(kPlus)}, {move(kField), up()}}, false, 0},
    {"slid off and back on", {{down(kPlus)}, {move(kField)}, {move(kPlus), up()}}, false, 1},
    {"a carry let go over a button", {{down(kField)}, {move(kPlus)}, {up()}}, false, 0},
    {"went down on another button", {{down(kOther)}, {move(kPlus), up()}}, false, 0},
    {"a carry let go over a button that shows midway", {{down(kField)}, {move(kField)}, {up()}}, true, 0},
    {"a tap on a button that shows first", {{}, {down(kField)}, {up()}}, true, 1000},
    {"a carry let go over a button that accepts drops", {{down(kField)}, {move(kDrop)}, {up()}}, false, 100},
    {"a tap on a button that accepts drops", {{down(kDrop)}, {up()}}, false, 100},
    {"a first finger's tap", {{fingers({{0, P::Began, kPlus}})}, {fingers({{0, P::Ended, kPlus}})}}, false, 1},
    {"a second finger's tap while the first carries",
     {{fingers({{0, P::Began, kField}})},
      {fingers({{0, P::Moved, kField}, {1, P::Began, kOther}})},
      {fingers({{0, P::Moved, kField}, {1, P::Ended, kOther}})},
      {fingers({{0, P::Ended, kField}})}},
     false, 10},
    {"a first finger let go over the button the second holds",
     {{fingers({{0, P::Began, kField}, {1, P::Began, kOther}})},
      {fingers({{0, P::Ended, kOther}, {1, P::Moved, kOther}})},
      {fingers({{1, P::Ended, kOther}})}},
     false, 10},
    {"a finger that comes up missing from the list", {{fingers({{0, P::Began, kPlus}})}, {fingers({})}}, false, 1},
};

class ReleaseOverButton : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(ReleaseOverButton, PressesOnlyWhatTheGestureMeant) {
  test::TestWorld world{test::registerTestBehaviours};
  world.loadText(R"({"objects":[
    {"name":"Counter","behaviours":[{"class":"PressCounter"}]},
    {"name":"Canvas","parts":[{"type":"Canvas"}],"children":[
      {"name":"Plus","parts":[{"type":"UiRect","anchor":"bottomLeft","pos":[200,200],"size":[200,100]},{"type":"Image"},
        {"type":"Button","onClick":[{"target":"Counter","class":"PressCounter","op":"add","arg":1}]}]},
      {"name":"Other","parts":[{"type":"UiRect","anchor":"bottomLeft","pos":[700,200],"size":[200,100]},{"type":"Image"},
        {"type":"Button","onClick":[{"target":"Counter","class":"PressCounter","op":"add","arg":10}]}]},
      {"name":"Drop","parts":[{"type":"UiRect","anchor":"bottomLeft","pos":[200,600],"size":[200,100]},{"type":"Image"},
        {"type":"Button","acceptsDrop":true,"onClick":[{"target":"Counter","class":"PressCounter","op":"add","arg":100}]}]},
      {"name":"Revealed","active":false,"parts":[{"type":"UiRect","anchor":"bottomLeft","pos":[540,1500],"size":[300,300]},
        {"type":"Image"},{"type":"Button","onClick":[{"target":"Counter","class":"PressCounter","op":"add","arg":1000}]}]}
    ]}]})");
  const ReleaseCase& c = GetParam();
  for (std::size_t i = 0; i < c.frames.size(); ++i) {
    for (const InputEvent& e : c.frames[i]) world.runtime->input().queue(e);
    world.frame();
    // Done after the first frame has run, so a pointer that went down in that frame did so on
    // empty field.
    if (i == 0 && c.revealMidway) world.object("Canvas/Revealed").setActive(true);
  }
  // One more frame without input, so that a press arriving late or repeated would still be in the
  // total.
  world.frame();
  EXPECT_EQ(world.runtime->prefs().getFloat("presses"), c.presses);
}

// Each row runs as a test of its own, named from its name field. The names must stay distinct,
// since gtest does not accept duplicates within a suite.
INSTANTIATE_TEST_SUITE_P(Gestures, ReleaseOverButton, ::testing::ValuesIn(kReleases), test::caseName<ReleaseCase>);
}  // namespace

// A canvas made for the portrait screen keeps its layout's proportions on a landscape screen: it
// scales by the smaller ratio (1080 / 1920 here), anchored as before, and is hit where it is
// drawn. On a screen as tall as the reference (3:4) it keeps its size and gains room at the sides.
TEST(CanvasReference, ScalesTheLayoutToFitTheScreen) {
  // The scale is the smaller of width / 1080 and height / 1920. For 1920 x 1080 that is min(1.78,
  // 0.5625) = 0.5625, and for 1440 x 1920 it is min(1.33, 1) = 1.
  struct Row {
    eng::Vec2 screen;
    float scale;
  } rows[] = {{{1080, 1920}, 1}, {{1920, 1080}, 1080.0f / 1920}, {{1440, 1920}, 1}, {{540, 960}, 0.5f}};
  for (const Row& r : rows) {
    // The width alone is enough to tell which row failed, because no two rows share one.
    SCOPED_TRACE(r.screen.x);
    eng::RuntimeConfig config;
    config.screenSize = r.screen;
    test::TestWorld world{test::registerTestBehaviours, config};
    world.loadText(R"({"objects":[
      {"name":"Counter","behaviours":[{"class":"PressCounter"}]},
      {"name":"Canvas","parts":[{"type":"Canvas","referenceSize":[1080,1920]}],"children":[
        {"name":"Title","parts":[{"type":"UiRect","anchor":"top","pos":[0,-120],"size":[900,120]},{"type":"Image"},
          {"type":"Button","onClick":[{"target":"Counter","class":"PressCounter","op":"add","arg":1}]}]},
        {"name":"Bar","parts":[{"type":"UiRect","anchor":"left","pivot":[0,0.5],"pos":[30,120],"size":[84,560]},{"type":"Image"}]}
      ]}]})");
    world.frame();
    const auto& title = *world.object("Canvas/Title").part<eng::UiRect>();
    const eng::Vec2 centre = title.screenCentre();
    EXPECT_NEAR(centre.x, r.screen.x / 2, 0.01f);
    // Title hangs 120 reference units below the top edge, and that distance scales too: on 1920 x
    // 1080 its centre is at 1080 - 67.5 = 1012.5.
    EXPECT_NEAR(centre.y, r.screen.y - 120 * r.scale, 0.01f);
    const auto corners = title.screenCorners();
    EXPECT_NEAR(corners[1].x - corners[0].x, 900 * r.scale, 0.01f);
    const auto bar = world.object("Canvas/Bar").part<eng::UiRect>()->screenCorners();
    EXPECT_NEAR(bar[0].x, 30 * r.scale, 0.01f);
    // Bar's pivot is the middle of its left side, so its centre is 120 units above mid-screen and
    // its top another 280, half its height. On 1920 x 1080 that gives 540 + 400 * 0.5625 = 765.
    EXPECT_NEAR(bar[2].y, r.screen.y / 2 + (120 + 280) * r.scale, 0.01f);
    auto* ui = world.scene().system<eng::UiSystem>();
    EXPECT_EQ(ui->buttonAt(centre), world.object("Canvas/Title").part<eng::Button>()) << "hit where drawn";
    // Title reaches 60 units below its centre, so 80 units is just outside. At scale 0.5625 that
    // is 45 pixels against a drawn half height of 33.75; a hit area left at its unscaled 60 pixels
    // would wrongly include the point.
    EXPECT_EQ(ui->buttonAt({centre.x, centre.y - 80 * r.scale}), nullptr);
  }
}

// A pointer that goes down over the interface (a button or any element that takes hits) is the
// interface's while it is down and in the frame it comes up; one that goes down on the world is
// not, wherever it moves; the first finger is the primary pointer while fingers drive it.
struct Owned {
  const char* name;
  std::vector<InputEvent> frames;  // one a frame
  // Needs one value for each event in frames, because the test reads both lists with the same
  // index.
  std::vector<bool> primaryOnInterface;  // after each frame
};

InputEvent pointerAt(InputEvent::Kind kind, float px, float py) { return {kind, {px / 1080.0f, py / 1920.0f}, {}, {}, false, 0, 0}; }
// Makes an event with a single touch. Its id is 7, so the rows also show that the primary finger
// is the first one down and not the one with id 0.
InputEvent finger(eng::TouchPhase phase, float px, float py) {
  InputEvent e{InputEvent::Kind::Touches, {}, {}, {}, false, 0, 0};
  e.touches.push_back({7, phase, {px / 1080.0f, py / 1920.0f}, {}});
  return e;
}

using K = InputEvent::Kind;
using P = eng::TouchPhase;
// The point (250, 200) is on Plus and clear of Cover, (275, 225) is the centre of Cover, (900,
// 900) is on Corner and (700, 700) is on nothing. The first row has an extra move after the
// release, to show that ownership lasts through the frame of the release and ends in the next one.
const Owned kOwned[] = {
    {"down on a button, held, up", {pointerAt(K::PointerDown, 250, 200), pointerAt(K::PointerMove, 700, 700),
                                    pointerAt(K::PointerUp, 700, 700), pointerAt(K::PointerMove, 700, 700)},
     {true, true, true, false}},
    {"down on the world, moved over a button", {pointerAt(K::PointerDown, 700, 700), pointerAt(K::PointerMove, 250, 200),
                                                pointerAt(K::PointerUp, 250, 200)},
     {false, false, false}},
    {"down on an image that is no button", {pointerAt(K::PointerDown, 275, 225)}, {true}},
    {"a finger down on a button", {finger(P::Began, 250, 200), finger(P::Moved, 700, 700), finger(P::Ended, 700, 700)},
     {true, true, true}},
    {"a finger down on the world", {finger(P::Began, 700, 700), finger(P::Moved, 250, 200)}, {false, false}},
    {"a button switched off under a held pointer", {pointerAt(K::PointerDown, 900, 900)}, {true}},
};

class OwnedPointers : public ::testing::TestWithParam<Owned> {};

TEST_P(OwnedPointers, APointerDownOverTheInterfaceIsTheInterfaces) {
  test::TestWorld world{test::registerTestBehaviours};
  world.loadText(R"({"objects":[
    {"name":"Counter","behaviours":[{"class":"PressCounter"}]},
    {"name":"Canvas","parts":[{"type":"Canvas"}],"children":[
      {"name":"Plus","parts":[{"type":"UiRect","anchor":"bottomLeft","pos":[200,200],"size":[200,100]},
        {"type":"Button","onClick":[{"target":"Counter","class":"PressCounter","op":"add","arg":5}]},{"type":"Image"}]},
      {"name":"Cover","parts":[{"type":"UiRect","anchor":"bottomLeft","pos":[275,225],"size":[20,20]},{"type":"Image"}]},
      {"name":"Corner","parts":[{"type":"UiRect","anchor":"bottomLeft","pos":[900,900],"size":[100,100]},{"type":"Image"}]}
    ]}]})");
  const Owned& c = GetParam();
  auto* ui = world.scene().system<eng::UiSystem>();
  for (std::size_t i = 0; i < c.frames.size(); ++i) {
    world.runtime->input().queue(c.frames[i]);
    world.frame();
    // This happens in every row but matters only to the one that presses on Corner. That row still
    // expects true, so ownership is settled when the pointer goes down and does not depend on the
    // element staying there.
    if (i == 0) world.object("Canvas/Corner").setActive(false);  // gone once the pointer is down
    EXPECT_EQ(ui->primaryOnInterface(), c.primaryOnInterface[i]) << "after frame " << i;
    // The free function that takes a scene must give the same answer as the system's own method.
    EXPECT_EQ(eng::primaryOnInterface(world.scene()), c.primaryOnInterface[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Pointers, OwnedPointers, ::testing::ValuesIn(kOwned), test::caseName<Owned>);
