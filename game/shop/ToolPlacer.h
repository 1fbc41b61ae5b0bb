#pragma once
// ToolPlacer: a battle tool's button. It puts a copy of `tool` (the barrier "5_barrierOrig", the
// fire "6_FireOrig" or the decoy) on the ground, where the camera's ray through the pointer meets
// a walkable ground collider, with no rotation. Two ways, both with one finger:
//   - a drag from the button, released over the ground;
//   - a tap on the button (its Button calls `Choose`; `armedMark` shows), then a tap on the
//     ground. Any other tap while chosen lets go of the choice; a second tap on the button too.
// The ray looks through zones (trigger volumes such as the castle's) to the ground; a solid
// thing in the way (a zombie, a throwable, the castle), the interface under the pointer, or no
// ground puts nothing down, and a tap that picks up a throwable is no tap on the ground. Tools go
// down only while play runs ("GrabUpTrue" 1, time scale 1).
//
// One tool per wave: after a placement the button dims and takes no presses until the stored
// "wave" changes, the moment the placed tool (a DestroyWithNewWave) vanishes.
#include <optional>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

namespace game {

class ToolPlacer final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<ToolPlacer>& c);

  eng::Ref<eng::SceneObject> tool;
  eng::Ref<eng::SceneObject> armedMark;
  eng::ColorRGBA dimmedColor{0.4f, 0.4f, 0.4f, 0.6f};

  void begin() override;
  void tick() override;
  // The button's press: chooses the tool for a tap on the ground, or lets go of the choice.
  void Choose();

  bool chosen() const { return chosen_; }
  // Whether this wave's tool is down.
  bool spent() const { return spent_; }

 private:
  enum class Press { None, OnButton, OnGround, Elsewhere };

  bool playing() const;
  bool onOwnButton(eng::Vec2 screen) const;
  bool onInterface(eng::Vec2 screen) const;
  // Where the pointer's ray meets walkable ground, looking through zones.
  std::optional<eng::Vec3> groundAt(eng::Vec2 screen) const;
  void tryPlace(eng::Vec2 screen);
  void choose(bool on);
  void spend(bool on, float wave = 0);

  Press press_ = Press::None;
  bool chosen_ = false;
  bool spent_ = false;
  float spentIn_ = 0;           // "wave" when the tool went down
  eng::ColorRGBA colour_;       // the button's own look
};

}  // namespace game
