/*
 * Turns a held pointer into an axis and moves the ring and knob with it. A set pointer_ is what
 * marks the stick as held: take sets it, records the centre and the pictures' rest positions and
 * passes on to follow, which works out the axis and the knob's place from the latest position.
 * letGo clears the hold and puts the pictures back.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/content/JsonFloat.h"
#include "engine/core/Placement.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace eng {

std::unique_ptr<Part> Joystick::clone(SceneObject& to) const {
  auto copy = clonePart(*this, to);
  auto& stick = static_cast<Joystick&>(*copy);
  stick.pointer_.reset();
  stick.axis_ = {};
  return copy;
}

void Joystick::addToDump(nlohmann::ordered_json& entry) const {
  entry["stick"] = {{"held", held()}, {"axis", {jsonFloat(axis_.x), jsonFloat(axis_.y)}}};
}

void Joystick::activeChanged(bool active) {
  if (!active) letGo();
}

Placement* Joystick::descendant(const std::string& path) const {
  return path.empty() ? nullptr : object().placement().find(path);
}

// Expects a free stick: taken while held, it would record the moved ring and knob as their rest
// places.
void Joystick::take(int pointer, Vec2 at) {
  const UiRect* rect = object().part<UiRect>();
  pointer_ = pointer;
  centre_ = floating || !rect ? at : rect->screenCentre();
  // Where the picture rests, before the ring (which may carry the knob) moves.
  if (Placement* k = descendant(knob)) knobRest_ = k->position();
  if (Placement* r = descendant(ring)) {
    ringRest_ = r->position();
    r->setPosition({centre_.x, centre_.y, ringRest_.z});
  }
  follow(at);
}

void Joystick::follow(Vec2 at) {
  if (!pointer_) return;
  // The radius is in the canvas's units: on a scaled canvas the travel scales with the picture.
  const float radius = this->radius * std::abs(object().placement().lossyScale().x);
  Vec2 offset = at - centre_;
  const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
  // With a scaled radius of 300, a pointer 600 to the right is cut to offset 300 and axis 1. One
  // 20 away has reach 0.067, under the default dead zone: the axis is 0, yet the knob moves.
  if (radius > 0 && length > radius) offset = offset * (radius / length);
  const float reach = radius > 0 ? std::min(length / radius, 1.0f) : 0;
  axis_ = reach < deadZone || radius <= 0 ? Vec2{} : offset * (1 / radius);
  if (Placement* k = descendant(knob)) k->setPosition({centre_.x + offset.x, centre_.y + offset.y, k->position().z});
}

void Joystick::letGo() {
  if (!pointer_) return;
  pointer_.reset();
  axis_ = {};
  // The ring goes first: if it carries the knob, moving it later would drag the knob off its rest
  // place.
  if (Placement* r = descendant(ring)) r->setPosition(ringRest_);
  if (Placement* k = descendant(knob)) k->setPosition(knobRest_);
}

}  // namespace eng
