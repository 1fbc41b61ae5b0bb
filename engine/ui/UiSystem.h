#pragma once
// The UI system of a scene: lays out every canvas at the start of each frame (for the screen as it
// is then: each canvas scaled to fit its reference screen into the screen's safe area, its
// landscape places on a landscape screen, framed cameras set to their frames), then follows every
// pointer (each finger, the mouse): one that goes down on a joystick holds it until it comes up;
// one that comes up on the button it went down on presses it (a button that accepts drops takes
// any pointer that comes up on it). Named presses (--press, scripted input) press the active
// button on the named object.
//
// A pointer that goes down over the interface (on an element that takes hits) belongs to the
// interface until it comes up: the world's behaviours ask `primaryOnInterface()` before they act
// on the primary button, so a tap on a tab or a menu button never also fires, draws or grabs
// behind it.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"
#include "engine/math/Vec3.h"

namespace eng {

class Input;
class UiRect;
class Button;
class Canvas;
class Joystick;
class StringTable;

class UiSystem : public SceneSystem {
 public:
  // The input it reads pointers from each frame and the texts its labels show (the runtime's).
  UiSystem(Scene& scene, const Input& input, const StringTable& strings)
      : SceneSystem(scene), input_(&input), strings_(&strings) {}

  // What the labels of this scene show for their texts.
  const StringTable& strings() const { return *strings_; }

  void beginFrame() override;
  // Lays out all canvases for the screen's size and safe area.
  void layout();
  // Active canvases in drawing order, each with its elements in drawing order (parents first).
  struct Layer {
    Canvas* canvas;
    std::vector<UiRect*> elements;
  };
  std::vector<Layer> drawOrder() const;
  // Where an active element comes in the drawing order this frame (0 first; later ones are drawn
  // over it), or -1: worked out once a frame when asked (the scene dump asks for every element).
  int drawIndex(const UiRect& element) const;
  // The topmost element that takes pointer hits at a screen point, or null.
  UiRect* hitTest(Vec2 screenPoint) const;
  // The button a release at this point presses (a button, or the nearest button up from the
  // element hit), or null.
  Button* buttonAt(Vec2 screenPoint) const;
  // The joystick whose rect (or a part of it) is the topmost element at this point, or null.
  Joystick* joystickAt(Vec2 screenPoint) const;
  // Whether a tap on the button's middle now would press it: it is interactable, active, its
  // middle is on the screen and nothing above it takes the tap.
  bool wouldPress(const Button& button) const;
  // Whether a pointer going down here is the interface's: it lands on a button or a joystick.
  bool takesPress(Vec2 screenPoint) const;
  // Whether this pointer (a touch id, Input::kMousePointer) went down over the interface; it stays
  // so while the pointer is down and in the frame it comes up. False for a pointer not followed.
  bool onInterface(int pointer) const;
  // The same for the pointer that drives the primary button.
  bool primaryOnInterface() const;
  // Presses the active button on the object with this name; false (and a warning) if none.
  bool pressByName(const std::string& name);

  // Canvases tell the system when they become active or inactive.
  void canvasActive(Canvas& canvas, bool active);

 private:
  void pointerDown(int pointer, Vec2 at);
  void pointerUp(int pointer, Vec2 at);

  const Input* input_;
  const StringTable* strings_;
  std::vector<Ref<Canvas>> canvases_;  // active ones, in the order they became active
  // The button each pointer that is down went down on (a null ref: it went down on none).
  struct Press {
    int pointer;
    Ref<Button> button;
  };
  std::vector<Press> presses_;
  std::vector<Ref<Joystick>> held_;  // joysticks a pointer holds
  // Pointers down (or come up this frame) and whether they went down over the interface.
  struct Owner {
    int pointer;
    bool interface;
    bool up = false;
  };
  std::vector<Owner> owners_;
  mutable std::unordered_map<const UiRect*, int> drawIndex_;
  mutable std::uint64_t drawIndexFrame_ = ~std::uint64_t{0};
};

// UiSystem::primaryOnInterface of the scene's interface; false in a scene without one.
bool primaryOnInterface(const Scene& scene);

}  // namespace eng
