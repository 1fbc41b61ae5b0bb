#include "support/TestBehaviours.h"

#include <string>

#include "engine/content/Registry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"

namespace test {
namespace {

// Logs a random number every `every` seconds and counts them in the save: the same options
// must give the same log.
class Ticker : public eng::Behaviour {
 public:
  float every = 0.5f;
  std::string key = "ticks";
  void begin() override { callLater("fire", every); }
  void fire() {
    prefs().setFloat(key, prefs().getFloat(key) + 1);
    log("tick " + std::to_string(random().range(0, 1000)));
    callLater("fire", every);
  }
};

// Counts presses of the buttons bound to it.
class PressCounter : public eng::Behaviour {
 public:
  std::string key = "presses";
  void pressed() { prefs().setFloat(key, prefs().getFloat(key) + 1); }
  void add(float v) { prefs().setFloat(key, prefs().getFloat(key) + v); }
};

// Opens a scene by name after a delay (tests of the loader and of --until-scene).
class SceneHopper : public eng::Behaviour {
 public:
  std::string next;
  float after = 1;
  void begin() override { callLater("hop", after); }
  void hop() { loader().loadScene(next); }
};

}  // namespace

void registerTestBehaviours(eng::Registry& r) {
  r.add<Ticker>("Ticker").field("every", &Ticker::every).field("key", &Ticker::key).op("fire", &Ticker::fire);
  r.add<PressCounter>("PressCounter")
      .field("key", &PressCounter::key)
      .op("pressed", &PressCounter::pressed)
      .op("add", &PressCounter::add);
  r.add<SceneHopper>("SceneHopper")
      .field("next", &SceneHopper::next)
      .field("after", &SceneHopper::after)
      .op("hop", &SceneHopper::hop);
}

}  // namespace test
