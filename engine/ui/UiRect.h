#pragma once
// UI elements on a screen-space canvas. Every UI object has a UiRect: anchors in its parent's
// rect, a pivot, an anchored position and a size delta, in its canvas's units (screen pixels, or
// the reference screen's when the canvas scales; origin bottom-left), and optionally another
// place for a landscape layout. The layout pass turns them into the local position of the
// object's Placement, so the Placement's world position is the pivot's screen pixel and rotations
// and scales of placements nest as they do for 3D objects. Moving a UI object's placement from
// code moves its anchored position by the same amount.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Part.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec3.h"

namespace eng {

// Where an element sits in its parent: anchors (fractions of the parent's rect), its pivot, the
// pivot's offset from the anchors and its size beyond theirs, in canvas units.
struct UiPlace {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  bool operator==(const UiPlace&) const = default;
};

// What a parent hands its children when they are laid out: its rect's size and pivot, where that
// pivot lies in its own local space, and, for each side where its rect lies on the edge of the
// screen's safe area, how far beyond it the screen's edge is (negative: the side is inside).
struct UiParentBox {
  Vec2 size;
  Vec2 pivot;
  Vec2 origin;
  Insets reach{-1, -1, -1, -1};
  bool landscape = false;  // its canvas shows its landscape layout
};

class UiRect : public Part {
 public:
  static constexpr const char* kTypeName = "UiRect";
  using Part::Part;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override;
  void addToDump(nlohmann::ordered_json& entry) const override;

  // Its place (on a portrait screen, and on any screen when it has no landscape place).
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  // Its place where its canvas shows a landscape layout (Canvas::landscapeSize on a landscape
  // screen); none: the same place as on a portrait screen.
  std::optional<UiPlace> landscape;
  // Its picture reaches on to the screen's edge wherever its rect lies on the edge of the safe
  // area (a panel's shade under the notch); what it holds stays inside the safe area.
  bool bleed = false;

  // Results of the last layout pass: the size its children are laid out in, and the rect drawn
  // and hit, in the object's own local space (the pivot at the origin): the same, or, where it
  // bleeds, reaching further.
  Vec2 size() const { return size_; }
  Rect localRect() const;
  // The pivot of the place in use.
  Vec2 pivotNow() const { return hasWritten_ ? now_.pivot : pivot; }
  // The four corners on the screen (after rotations and scales of the placements).
  std::vector<Vec2> screenCorners() const;
  // The smallest upright rect on the screen that holds the drawn rect.
  Rect screenBounds() const;
  // The rect's middle on the screen.
  Vec2 screenCentre() const;
  // Whether a screen point lies inside the rect as drawn.
  bool containsScreenPoint(Vec2 p) const;

  // Layout, called by the UI system with the parent's box; returns the box its children get.
  UiParentBox layout(const UiParentBox& parent);

 private:
  UiPlace now_;  // the place the last pass used
  Vec2 size_{100, 100};
  Insets bled_;  // how far the drawn rect reaches beyond size_ on each side
  Vec3 written_{};
  bool hasWritten_ = false;
  bool wasLandscape_ = false;
};

// The root of a screen-space UI tree; its rect is the whole screen. Higher sortOrder draws later.
// Positions and sizes below it are canvas units: screen pixels, unless a reference size scales them.
// Its placement is a space of its own: a canvas under a 3D object (a zombie's arrow, a bomb's
// button) stays on the screen however the object moves. A canvas that follows its parent
// instead moves its origin (the screen's bottom-left corner) to where the main camera sees the
// parent's world position plus `worldOffset`: its elements anchored bottom-left hang over the
// object (a bar over a thing in the world); behind the camera they go off the screen.
class Canvas : public Part {
 public:
  static constexpr const char* kTypeName = "Canvas";
  using Part::Part;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override;
  void attached() override;
  void activeChanged(bool active) override;
  void addToDump(nlohmann::ordered_json& entry) const override;
  int sortOrder = 0;
  bool followParent = false;
  Vec3 worldOffset{};
  // The screen the layout was made for (0 x 0: whatever the screen is, in pixels). On another
  // screen the canvas scales by the smaller of the two ratios: by the short side as long as the
  // layout still fits the long one, so the whole layout keeps its proportions and fits, with
  // room to spare on one way (which anchors to edges and corners share out).
  Vec2 referenceSize{0, 0};
  // The screen its landscape layout was made for (the elements' `landscape` places): used on a
  // screen wider than tall. 0 x 0: a landscape screen shows the portrait layout, scaled to fit
  // its height, its anchors at the screen's edges.
  Vec2 landscapeSize{0, 0};
  // Lays out inside the screen's safe area (World::safeArea); a canvas that follows its parent
  // hangs where its parent is and never does.
  bool safeArea = true;
  // Canvas units to screen pixels for a layout area (the screen, or its safe area) of this size.
  float scaleFor(Vec2 area) const;
  // Whether it shows its landscape layout in a layout area of this size.
  bool landscapeFor(Vec2 area) const;
};

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class TextLabel : public Part {
 public:
  static constexpr const char* kTypeName = "TextLabel";
  using Part::Part;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override;
  void addToDump(nlohmann::ordered_json& entry) const override;
  std::string text;
  float fontSize = 48;
  ColorRGBA color{1, 1, 1, 1};
  TextAlign alignment = TextAlign::MiddleCenter;
  bool bold = false;
  // A copy of the text drawn behind it in this colour (a dark copy for contrast); none while
  // transparent. The offset is in canvas units.
  ColorRGBA shadow{0, 0, 0, 0};
  Vec2 shadowOffset{5, -5};
  // A rim round every letter in this colour, `outlineWidth` canvas units wide: the text keeps its
  // contrast over whatever lies behind it (a bright sky, pale sand); none while transparent.
  ColorRGBA outline{0, 0, 0, 0};
  float outlineWidth = 3;
};

// An image drawn with a colour; `shape` picks a built-in picture ("rect", "rounded", "circle",
// "arrow", "hand", "cross", "heart", "coin"...); the renderer decides how each looks.
class Image : public Part {
 public:
  static constexpr const char* kTypeName = "Image";
  using Part::Part;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override;
  void addToDump(nlohmann::ordered_json& entry) const override;
  ColorRGBA color{1, 1, 1, 1};
  std::string shape = "rect";
  bool raycastTarget = true;
};

// An image drawn only up to `fillAmount` (0..1) along its width (or height when vertical).
class FillImage : public Part {
 public:
  static constexpr const char* kTypeName = "FillImage";
  using Part::Part;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override;
  void addToDump(nlohmann::ordered_json& entry) const override;
  float fillAmount = 1;
  ColorRGBA color{1, 1, 1, 1};
  ColorRGBA background{0, 0, 0, 0};
  bool vertical = false;
  std::string shape = "rounded";
  bool raycastTarget = true;  // whether it takes a finger (a bar that only shows lets it through)
};

class SliderBar : public Part {
 public:
  static constexpr const char* kTypeName = "SliderBar";
  using Part::Part;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override;
  void addToDump(nlohmann::ordered_json& entry) const override;
  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  ColorRGBA fill{0.3f, 0.8f, 0.3f, 1};
  ColorRGBA background{0.1f, 0.1f, 0.1f, 0.8f};
  // value as a fraction of the range, clamped to 0..1
  float normalized() const;
};

// One call a button makes when pressed: an operation of a behaviour class on an object.
struct ButtonBinding {
  Ref<SceneObject> target;
  std::string className;
  std::string operation;
  nlohmann::json arg;  // null when the operation takes none
};

// A button is pressed by a pointer that went down on it and comes up on it, whichever finger
// (the UI system follows each one). One that `acceptsDrop` is also pressed by a pointer that went
// down elsewhere and comes up on it: a gesture that lets something go over the button.
class Button : public Part {
 public:
  static constexpr const char* kTypeName = "Button";
  using Part::Part;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override;
  void addToDump(nlohmann::ordered_json& entry) const override;
  void remap(const CloneMap& map) override;

  bool interactable = true;
  bool acceptsDrop = false;
  std::vector<ButtonBinding> onClick;
  // Presses it now: every binding in order. False if it is not interactable.
  bool press();
  std::size_t pressCount() const { return presses_; }

 private:
  std::size_t presses_ = 0;
};

}  // namespace eng
