/*
 * Keeps the destination in the agent and passes whatever needs the mesh to the navigation system
 * in its slot. Without a slot the destination is still stored, and the queries answer zero or
 * false.
 */
#include "engine/nav/NavAgent.h"

#include "engine/core/Scene.h"
#include "engine/nav/NavSystem.h"

namespace eng {

void NavAgent::activeChanged(bool active) {
  auto* nav = scene().system<NavSystem>();
  if (!nav) return;
  if (active) nav->addAgent(*this);
  else nav->removeAgent(*this);
}

void NavAgent::removed() {
  if (slot_) slot_.system->removeAgent(*this);
}

void NavAgent::setDestination(Vec3 point) {
  destination_ = point;
  // Set before the system is told, so it can read the new state.
  hasDestination_ = true;
  if (slot_) slot_.system->destinationChanged(*this);
}

void NavAgent::resetPath() {
  hasDestination_ = false;
  if (slot_) slot_.system->destinationChanged(*this);
}

float NavAgent::remainingDistance() const { return slot_ ? slot_.system->remainingDistance(*this) : 0.0f; }
Vec3 NavAgent::velocity() const { return slot_ ? slot_.system->velocity(*this) : Vec3{}; }
bool NavAgent::isOnNavMesh() const { return slot_ && slot_.system->onMesh(*this); }

}  // namespace eng
