#pragma once
// A person playing a battle at a person's pace, by input alone: it reads the screen as a player
// does (through the bot's BattleSight: where the walkers are and go, which things a finger can
// take) and moves as a finger does. It finds a button that shows about a second after it shows;
// a carry takes about 1.2 s (the finger goes down on a thing, travels to above where the walker
// will be when the thing lands, lingers there a moment and lets go), with a rest before the next;
// once the hands are tired and the joystick shows, a thumb on the stick steers the hero into the
// most urgent walker, adjusted a few times a second, and lifts when none is left. Positions come
// from the game's own numbers (the carry's inverse, the stick's radius); random draws from a seed.
// castledrop_handsession runs it and records what it does as an input script.
#include <cstdint>
#include <optional>
#include <string>

#include "app/bot/Dice.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/math/Vec3.h"

namespace eng {
class Runtime;
class Scene;
class SceneObject;
class ViewCamera;
}  // namespace eng

namespace test {

class HandPlayer {
 public:
  // A person's pace, seconds.
  static constexpr double kNotice = 1.1;        // from a button showing to the finger on it
  static constexpr double kTapHold = 0.12;      // a tap's touch
  static constexpr double kSettle = 1.6;        // after PLAY: the camera flies in, the eye settles
  static constexpr double kTravel = 0.85;       // the finger from the thing to above the walker
  static constexpr double kLinger = 0.3;        // above it, before letting go
  static constexpr double kRest = 0.45;         // between two carries
  static constexpr double kGiveUp = 2.6;        // a carry that long is let go wherever it is
  static constexpr double kThumbAdjust = 0.12;  // a thumb on the stick corrects this often

  explicit HandPlayer(std::uint64_t seed) : dice_(seed) {}
  // Queues this frame's input.
  void feed(eng::Runtime& rt);

 private:
  enum class Hand { Free, Tap, Carry, Thumb };

  void enter(eng::Runtime& rt, const eng::Scene& scene, double now);
  bool tapAButton(eng::Runtime& rt, eng::Scene& scene, double now);
  bool takeAThing(eng::Runtime& rt, eng::Scene& scene, const eng::ViewCamera& camera, double now);
  void carry(eng::Runtime& rt, eng::Scene& scene, const eng::ViewCamera& camera, double now);
  void thumb(eng::Runtime& rt, eng::Scene& scene, double now);
  void lift(eng::Runtime& rt, double restFor, double now);
  void pointer(eng::Runtime& rt, eng::InputEvent::Kind kind, eng::Vec2 pixels);

  app::bot::Dice dice_;
  std::string scene_;
  Hand hand_ = Hand::Free;
  double freeAt_ = 0;     // the hand rests until then
  double since_ = 0;      // when the current gesture began
  double seenButton_ = -1;
  double playedAt_ = -1;  // PLAY pressed in this scene
  eng::Vec2 from_{}, at_{};
  eng::Ref<eng::SceneObject> thing_, walker_;
  eng::Vec3 miss_{};      // the aim's error of this carry, metres
  eng::Vec2 thumbBase_{};
};

}  // namespace test
