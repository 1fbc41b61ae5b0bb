#pragma once
// The autoplay bot (--autoplay): it plays the battle through input alone, as a player would. It
// reads the scene (BotSight: the walkers, the throwables in reach, the camera, the interface's
// rects) and queues pointer events: it taps the buttons that start play or close a panel; it takes
// the walker that strikes the castle soonest, grabs the throwable nearest to it, carries it until
// it hangs where the walker will be when it comes down (and, when a neighbour stands close
// enough, between the two, since one falling thing hits every walker it touches), and lets go. A
// bomb waits for a crowd at the gate: carried onto its BOOM button it falls in front of the gate
// and goes off there. It leaves alone the walkers that burn, the dead, and those a thing already
// falls on; it counts the hits it landed on walkers that do not show them. It calls no behaviour.
//
// Its choices are drawn from the run's seed, so a headless run is the same every time. Every
// release of a grabbed thing is logged as "bot: throw N".
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/BotSight.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/math/Vec3.h"

namespace eng {
class Runtime;
class Scene;
class SceneObject;
class ViewCamera;
}  // namespace eng

namespace app {

class Bot {
 public:
  explicit Bot(std::uint64_t seed);
  // Queues this frame's input (step 1 of the frame, before scripted input).
  void feed(eng::Runtime& rt);
  int throws() const { return throws_; }

 private:
  enum class Phase { Idle, TapDown, Carry, Rest };

  // A throw on its way down, and the walkers it should hit.
  struct Flight {
    eng::Ref<eng::SceneObject> thing;
    std::vector<eng::Ref<eng::SceneObject>> walkers;
    eng::Vec3 last{};     // where the thing was last seen
    float reach = 0;      // a walker this near its middle is hit
    std::uint64_t since = 0;
  };
  // Hits landed on a walker whose look does not change with them.
  struct Tally {
    eng::Ref<eng::SceneObject> walker;
    int hits = 0;
  };
  struct Plan {
    eng::SceneObject* thing = nullptr;
    eng::Vec2 from{};
    float reach = 0;
    std::vector<eng::SceneObject*> walkers;  // the first is the one it follows
    eng::Vec3 offset{};                      // the aim's offset from where that one will be
    bool bomb = false;
    eng::Vec2 button{};                      // a bomb's BOOM button
  };

  void reset();
  void watchFlights(const eng::Scene& scene);
  int hitsLeft(const Walker& w) const;
  bool tapPanelButton(eng::Runtime& rt, eng::Scene& scene);
  std::optional<Plan> planThrow(const BotSight& sight, const eng::ViewCamera& camera, eng::Vec2 screen);
  std::optional<Plan> planBomb(const BotSight& sight, const eng::ViewCamera& camera, bool othersInReach);
  void begin(eng::Runtime& rt, Plan plan);
  void carry(eng::Runtime& rt, eng::Scene& scene, const eng::ViewCamera& camera);
  void letGo(eng::Runtime& rt, eng::Vec2 at, int rest);
  void pointer(eng::Runtime& rt, eng::InputEvent::Kind kind, eng::Vec2 pixels);
  bool cameraSettled(const eng::ViewCamera& camera);
  float uniform(float a, float b);

  std::mt19937_64 rng_;
  const eng::Scene* scene_ = nullptr;
  std::string sceneName_;
  Phase phase_ = Phase::Idle;
  bool down_ = false;
  int frames_ = 0;       // frames in the current phase
  int restFrames_ = 0;   // how long the current rest lasts
  int settled_ = 0;      // frames the camera has held still
  eng::Vec3 cameraAt_{};
  eng::Vec3 cameraLook_{};
  std::uint64_t frame_ = 0;  // frames fed so far

  // The throw in hand.
  Plan plan_;
  eng::Ref<eng::SceneObject> carried_;
  std::vector<eng::Ref<eng::SceneObject>> aimedAt_;
  float restY_ = 0;       // the carried thing's height before the grab
  bool lifted_ = false;   // the grab took it up
  eng::Vec2 to_{};        // where the pointer carries to
  eng::Vec3 aim_{};       // the field point the thing should fall on

  std::vector<Flight> flights_;
  std::vector<Tally> tallies_;
  int throws_ = 0;
};

}  // namespace app
