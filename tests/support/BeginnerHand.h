#pragma once
// A beginner's hand: a person who has never played, with a person's limits, playing a battle by
// input alone. It knows only what the screen shows: the walkers (where their figures stand on the
// screen, silhouettes behind the castle included), the carried thing's cross, the coach's ring, the
// things lying by the castle, the buttons (a carried bomb's BOOM among them), and once the hands
// are tired the joystick's hero and the hint of where the thumb goes. It sees all of it kReaction
// seconds late (it acts on the screen as it was then), follows what moves as a person's eye does, a
// little ahead by its own lateness, and feels where its own finger is without looking. It takes a
// thing once a walker has come down the field. A carry takes it 2 to 3 seconds: the finger goes
// down on a thing, up to where it remembers the cross going for such a place, and on as the cross
// shows it until the cross has stood a moment over its target; the let-go strays by up to
// kScatter of the screen's width, and it watches the thing come down before it takes the next.
// Its target is the walker nearest the castle: the coach's ring in front of it where the ring
// shows, its feet where not; with walkers at the gate a bomb goes over its BOOM button. With the
// joystick it puts its thumb where the hint shows and pushes, on the screen, from the hero towards
// the walker nearest the castle, a correction each time it sees again. Random draws come from its
// seed. castledrop_handsession --beginner SEED runs it and records what it does as an input script.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/bot/Dice.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/math/Vec3.h"

namespace eng {
class Runtime;
class Scene;
class SceneObject;
}  // namespace eng

namespace test {

class BeginnerHand {
 public:
  static constexpr double kReaction = 0.35;     // from a change on the screen to the hand's answer
  static constexpr double kShortestCarry = 2.0;  // seconds a carry takes, at the least
  static constexpr double kLongestCarry = 3.0;   // and at the most
  static constexpr float kScatter = 0.03f;       // a let-go strays by up to this share of the width
  static constexpr double kTapHold = 0.12;       // a tap's touch
  static constexpr double kRest = 0.5;           // between two gestures

  explicit BeginnerHand(std::uint64_t seed) : dice_(seed) {}
  // Queues this frame's input.
  void feed(eng::Runtime& rt);

 private:
  // A figure on the screen, and which one it is (a person tells figures apart by following them).
  struct Figure {
    eng::Ref<eng::SceneObject> who;
    eng::Vec2 at;  // its feet, screen pixels
  };
  // What the screen shows at a moment.
  struct Sight {
    double time = 0;
    bool playing = false;  // the game runs: the battle view, at full speed
    std::vector<Figure> walkers;
    std::vector<eng::Vec2> things;       // where a finger takes a thing lying by the castle
    std::optional<eng::Vec2> cross;      // the carried thing's cross
    std::optional<eng::Vec2> ring;       // the coach's ring: where a walker will be
    std::optional<eng::Vec2> button;     // the first of the buttons it presses that shows
    std::optional<eng::Vec2> boom;       // a carried bomb's BOOM button
    bool joystick = false;               // the hands are tired: the joystick shows
    std::optional<eng::Vec2> hero;       // the joystick's hero
    std::optional<eng::Vec2> thumbHere;  // where the joystick's hint says the thumb goes
    float stickTravel = 100;             // how far a full push of the stick goes, pixels
  };
  enum class Hand { Free, Tap, Carry, Thumb };

  Sight look(eng::Runtime& rt, eng::Scene& scene) const;
  // The screen as the hand sees it now: kReaction late.
  const Sight* seen(double now) const;
  // Where a figure seen in the sight will show now, by how it moved on the screen before.
  eng::Vec2 ahead(const Figure& f, double now) const;
  std::optional<eng::Vec2> ringAhead(const Sight& s, double now) const;

  void startCarry(eng::Runtime& rt, const Sight& s, double now);
  void carry(eng::Runtime& rt, const Sight& s, double now);
  void thumb(eng::Runtime& rt, const Sight& s, double now);
  void lift(eng::Runtime& rt, double rest, double now);
  void move(eng::Runtime& rt, eng::Vec2 to, double now);
  void pointer(eng::Runtime& rt, eng::InputEvent::Kind kind, eng::Vec2 pixels);
  // Where the finger was at a moment.
  eng::Vec2 fingerAt(double time) const;
  void remember(eng::Vec2 cross, eng::Vec2 finger);

  app::bot::Dice dice_;
  std::string scene_;
  std::deque<Sight> sights_;
  Hand hand_ = Hand::Free;
  double since_ = 0, freeAt_ = 0, lastLook_ = -1;
  double carryFor_ = 0;
  eng::Vec2 finger_{}, goal_{}, scatter_{}, base_{};
  std::deque<std::pair<double, eng::Vec2>> fingerPath_;
  eng::Ref<eng::SceneObject> target_;
  // Where the cross showed with the finger where (as it saw it): a person's feel for the carry.
  struct Remembered {
    eng::Vec2 cross, finger;
  };
  std::deque<Remembered> remembered_;
  std::optional<double> overSince_;     // since when the cross looks over its target
  std::optional<eng::Vec2> prevAim_;    // where it aimed in the last frame
  // How far the cross goes on the screen for a move of the finger, as it feels it: at first about
  // as far across and a little further up, then as it saw the cross go.
  eng::Vec2 follow_{1.0f, 1.2f};
  std::optional<eng::Vec2> lastSeenCross_;  // the cross at its last look in this carry
  eng::Vec2 lastSeenFinger_{};              // and the finger then
  double lastSeenAt_ = -1;
};

}  // namespace test
