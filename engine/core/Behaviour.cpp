/*
 * Connects a behaviour to its surroundings: calls go through the owning object to its scene, and
 * from there to the world. Operations given by name are looked up in the registry entry, checked
 * for the argument they take, then handed to the scene to run or schedule. The owner must be set
 * before the scene or world is reached, while a missing registry entry just means no operations
 * and no configuration.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Reflect.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace eng {

Behaviour::~Behaviour() = default;

// A null result makes std::any_cast in config() return null as well, so an unregistered behaviour
// ends in the std::logic_error there.
const std::any* Behaviour::classConfig() const { return class_ ? &class_->config : nullptr; }

Placement& Behaviour::placement() const { return owner_->placement(); }
Scene& Behaviour::scene() const { return owner_->scene(); }
World& Behaviour::world() const { return owner_->scene().world(); }
std::string Behaviour::className() const { return class_ ? class_->name : std::string("(unregistered)"); }

void Behaviour::callLater(std::string_view op, float seconds) {
  const OperationInfo* info = class_ ? class_->operation(op) : nullptr;
  if (!info) {
    world().log().error("callLater: " + className() + " on \"" + owner_->path() + "\" has no operation \"" +
                          std::string(op) + "\"");
    return;
  }
  // The scene is given no argument to keep with the scheduled call, so only operations taking none
  // can wait.
  if (info->arg != ArgType::None) {
    world().log().error("callLater: " + className() + "." + std::string(op) + " needs an argument");
    return;
  }
  scene().schedule(*this, *info, seconds);
}

bool Behaviour::callOperation(std::string_view op) {
  const OperationInfo* info = class_ ? class_->operation(op) : nullptr;
  // Unlike callLater, a name that doesn't fit is told by the return value alone; nothing is logged
  // here.
  if (!info || info->arg != ArgType::None) return false;
  scene().callOperation(*this, *info, OpArg{});
  return true;
}

bool Behaviour::callOperation(std::string_view op, SceneObject* argument) {
  const OperationInfo* info = class_ ? class_->operation(op) : nullptr;
  if (!info || info->arg != ArgType::Object) return false;
  OpArg arg;
  arg.type = ArgType::Object;
  // A null argument is passed on as it is; only the operation's declared type is checked.
  arg.object = argument;
  scene().callOperation(*this, *info, arg);
  return true;
}

void Behaviour::startRoutine(StepRoutine routine) { scene().addRoutine(*this, std::move(routine)); }

GameClock& Behaviour::clock() const { return world().clock(); }
Random& Behaviour::random() const { return world().random(); }
void Behaviour::log(std::string_view text) const { world().log().text(text); }

SceneObject& Behaviour::instantiate(const SceneObject& original) const { return scene().instantiate(original); }
SceneObject& Behaviour::instantiate(const SceneObject& original, Vec3 position, Quat rotation) const {
  return scene().instantiate(original, position, rotation);
}
void Behaviour::destroy(SceneObject& target) const { scene().destroy(target); }

}  // namespace eng
