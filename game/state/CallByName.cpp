/*
 * Finds a behaviour by its class name and runs an operation by its name. Both forms of call go
 * through find, so a missing behaviour throws before the operation is tried, and a false from
 * callOperation becomes an exception.
 */
#include "game/state/CallByName.h"

#include <stdexcept>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {
namespace {

eng::Behaviour& find(const eng::SceneObject& o, std::string_view className) {
  eng::Behaviour* b = o.behaviour(className);
  if (!b) {
    // A string_view need not end in a null character, so the copy supplies the C string.
    const std::string name(className);
    throw eng::MissingReference(name.c_str());
  }
  return *b;
}

[[noreturn]] void noSuchOperation(std::string_view className, std::string_view op) {
  throw std::logic_error(std::string(className) + " has no operation " + std::string(op));
}

}  // namespace

bool has(const eng::SceneObject& o, std::string_view className) { return o.behaviour(className) != nullptr; }

void call(const eng::SceneObject& o, std::string_view className, std::string_view op) {
  if (!find(o, className).callOperation(op)) noSuchOperation(className, op);
}

void call(const eng::SceneObject& o, std::string_view className, std::string_view op, eng::SceneObject* argument) {
  if (!find(o, className).callOperation(op, argument)) noSuchOperation(className, op);
}

void fadeOut(const eng::SceneObject& loadScript) { call(loadScript, cls::loadingScreen, "OnFadeComplete"); }

}  // namespace game
