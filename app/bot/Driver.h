#pragma once
// The autoplay bot (--autoplay) plays through input alone, as a player would: this driver owns
// the finger and a planner (Planner.h) of the scene's mode says what to do with it. Each frame,
// before scripted input, the driver queues pointer events: it taps the buttons the planner names
// when one can be pressed (logging "bot: tap NAME"); once the view holds still at full speed it
// asks the planner what to take, puts the pointer down on it and moves it along a person's
// quick drag while the planner steers, and lets go where the planner says (every release of a
// thing the grab took up logs "bot: throw N"). A carry that goes wrong (the thing is gone, the
// game froze, the grab did not take it, it takes too long) ends off any button. The events go
// through the input queue, so --record records them like any other.
//
// A new scene gets the planner that plays it (Planners.cpp), chosen by what the scene holds and
// logged as "bot: planner MODE"; a scene no planner plays still has its start and close buttons
// tapped. The bot's choices are drawn from the run's seed, so a headless run is the same every
// time.
#include <cstdint>
#include <memory>
#include <string>

#include "app/bot/Dice.h"
#include "app/bot/Planner.h"
#include "app/bot/Screen.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/math/Vec3.h"

namespace eng {
class Runtime;
class Scene;
class SceneObject;
class ViewCamera;
}  // namespace eng

namespace app::bot {

class Driver {
 public:
  explicit Driver(std::uint64_t seed);
  ~Driver();
  // Queues this frame's input (step 1 of the frame, before scripted input).
  void feed(eng::Runtime& rt);
  int throws() const { return throws_; }

 private:
  enum class Phase { Idle, TapDown, Carry, Rest };

  void enter(eng::Runtime& rt, eng::Scene& scene);
  bool tapButton(eng::Runtime& rt, eng::Scene& scene, std::span<const std::string_view> names);
  void take(eng::Runtime& rt, const Take& take);
  void carry(eng::Runtime& rt, const View& view);
  void letGo(eng::Runtime& rt, eng::Vec2 at, int rest);
  void rest(int frames);
  void pointer(eng::Runtime& rt, eng::InputEvent::Kind kind, eng::Vec2 pixels);

  Dice dice_;
  Glance glance_;  // this frame's look at the scene
  std::unique_ptr<Planner> planner_;  // none in a scene no planner plays
  const eng::Scene* scene_ = nullptr;
  std::string sceneName_;
  Phase phase_ = Phase::Idle;
  bool down_ = false;
  int frames_ = 0;       // frames in the current phase
  int restFrames_ = 0;   // how long the current rest lasts
  Stillness stillness_;  // the game's camera, looked at every frame
  std::uint64_t frame_ = 0;  // frames fed so far

  eng::Vec2 from_{};  // where the finger went down (a tap, or the thing it took)
  eng::Ref<eng::SceneObject> carried_;
  float restY_ = 0;      // the carried thing's height before the grab
  bool lifted_ = false;  // the grab took it up
  bool hold_ = false;    // a hold, not a grab (Take::hold)
  int throws_ = 0;
};

}  // namespace app::bot
