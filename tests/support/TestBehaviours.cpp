#include "support/TestBehaviours.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/content/Registry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/RenderParts.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Gui.h"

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

// Outlines every renderer of its object and children the way the game's highlight does: its
// own instances of a mask and a fill material, added to each renderer's materials.
class OutlineAdder : public eng::Behaviour {
 public:
  std::string mask = "Materials/DemoOutlineMask";
  std::string fill = "Materials/DemoOutlineFill";
  eng::ColorRGBA color{1, 1, 1, 1};
  float width = 4;
  float maskZTest = 8;
  float fillZTest = 8;

  void created() override {
    auto& rs = *scene().system<eng::RenderSystem>();
    auto m = rs.material(mask), f = rs.material(fill);
    if (!m || !f) throw std::runtime_error("no outline materials " + mask + ", " + fill);
    mask_ = m->instance();
    fill_ = f->instance();
    mask_->setFloat("_ZTest", maskZTest);
    fill_->setFloat("_ZTest", fillZTest);
    fill_->setColor("_OutlineColor", color);
    fill_->setFloat("_OutlineWidth", width);
  }
  void enabled() override {
    for (auto* r : object().partsInChildren<eng::MeshRenderer>()) {
      r->addMaterial(mask_);
      r->addMaterial(fill_);
    }
  }
  void disabled() override {
    for (auto* r : object().partsInChildren<eng::MeshRenderer>()) {
      r->removeMaterial(mask_.get());
      r->removeMaterial(fill_.get());
    }
  }

 private:
  std::shared_ptr<eng::Material> mask_, fill_;
};

// An immediate-mode label, drawn each frame.
class GuiText : public eng::Behaviour {
 public:
  std::string text;
  eng::Vec2 position{0, 0};
  eng::Vec2 size{400, 100};
  int depth = 0;
  float fontSize = 40;
  eng::ColorRGBA color{1, 1, 1, 1};
  void drawGui(eng::Gui& gui) override {
    gui.depth = depth;
    gui.fontSize = fontSize;
    gui.color = color;
    gui.label({position.x, position.y, size.x, size.y}, text);
  }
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
  r.add<OutlineAdder>("OutlineAdder")
      .field("mask", &OutlineAdder::mask)
      .field("fill", &OutlineAdder::fill)
      .field("color", &OutlineAdder::color)
      .field("width", &OutlineAdder::width)
      .field("maskZTest", &OutlineAdder::maskZTest)
      .field("fillZTest", &OutlineAdder::fillZTest);
  r.add<GuiText>("GuiText")
      .field("text", &GuiText::text)
      .field("position", &GuiText::position)
      .field("size", &GuiText::size)
      .field("depth", &GuiText::depth)
      .field("fontSize", &GuiText::fontSize)
      .field("color", &GuiText::color);
}

}  // namespace test
