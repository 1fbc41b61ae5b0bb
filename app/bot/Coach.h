#pragma once
// The bot's judgement for a finger outside the program: a driver that plays the game through
// the window's own input (the browser test, by touch) asks the coach what to do next and does it.
// The coach reads the game and the input the game received, and never queues any input itself.
//
// Each piece of advice is one of: tap a button (its name and where), put a finger down on a thing
// to take it, move the finger that holds it, lift it, or wait. Places are screen points, 0..1 from
// the bottom-left. The judgement is the mode's planner's (Planners.cpp), the same the bot plays by.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/bot/Dice.h"
#include "app/bot/Planner.h"
#include "app/bot/Screen.h"
#include "engine/core/Ref.h"

namespace eng {
class Runtime;
class Scene;
}  // namespace eng

namespace app::bot {

struct Advice {
  enum class Kind { Wait, Tap, Take, Move, Lift };
  Kind kind = Kind::Wait;
  eng::Vec2 at{};    // normalised screen point
  std::string what;  // the button tapped, or the thing taken
};
const char* kindName(Advice::Kind kind);

class Coach {
 public:
  explicit Coach(std::uint64_t seed);
  ~Coach();
  // What to do now. May be asked any number of times a frame: the game moves on only with frames.
  Advice advise(eng::Runtime& rt);

 private:
  void enter(eng::Scene& scene);
  Advice carry(eng::Runtime& rt, eng::Scene& scene, const eng::ViewCamera& camera);
  // Lift the finger at `at` (it moves there first) and rest so many frames.
  Advice lift(eng::Runtime& rt, eng::Vec2 at, int rest);

  Dice dice_;
  std::unique_ptr<Planner> planner_;
  const eng::Scene* scene_ = nullptr;
  std::string sceneName_;
  std::uint64_t frame_ = 0;   // the game's frame last looked at
  bool settled_ = false;      // the camera had held still by then
  Glance glance_;  // this frame's look at the scene
  Stillness stillness_;
  std::uint64_t restUntil_ = 0;  // no new gesture before this frame
  // The carry advised: the thing, where the finger took it, the frame by which the game saw the
  // finger down (0 until it does), and the frame the advice was given.
  bool carrying_ = false;
  eng::Ref<eng::SceneObject> carried_;  // gone once the thing is (a burst): the finger lifts then
  eng::Vec2 from_{};
  std::uint64_t advisedAt_ = 0;
  std::uint64_t downAt_ = 0;
  float restY_ = 0;
  bool lifted_ = false;
};

}  // namespace app::bot
