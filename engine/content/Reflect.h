#pragma once
// What the registry knows of a type that data may touch: its fields (a name, a type, an optional
// hint, and how to load, dump, copy and bind the value) and, for behaviours, its operations (a
// name, an argument type and a call). Behaviours and engine parts are both described this way.
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Part.h"
#include "engine/core/Ref.h"

namespace eng {

using json = nlohmann::json;

class Object;
class Behaviour;
class SceneObject;
class LoadContext;

enum class ArgType { None, Float, Int, String, Object };
const char* argTypeName(ArgType t);

// The argument of an operation called by a button or an animation event.
struct OpArg {
  ArgType type = ArgType::None;
  float f = 0;
  int i = 0;
  std::string s;
  Ref<SceneObject> object;
};

// A value that scene data may set. The functions take the reflected object (a behaviour or a
// part) as the Object it is.
struct FieldInfo {
  // Kept by the registry for as long as it lives, with a terminating null (references name their
  // field by its data()).
  std::string_view name;
  std::string typeName;
  std::string hint;  // what the value means, shown where the engine describes the type
  std::function<void(Object&, const json&, const LoadContext&)> load;
  std::function<json(const Object&)> dump;
  // Copies the value onto a copy of the object (references into the copied hierarchy remapped).
  std::function<void(Object& to, const Object& from, const CloneMap&)> copy;
  // Names the field in a missing-reference error; empty for values that hold no reference.
  std::function<void(Object&)> bind;
};

// An operation that data may call by name (callLater, buttons, animation events).
struct OperationInfo {
  std::string name;
  ArgType arg = ArgType::None;
  std::function<void(Behaviour&, const OpArg&)> call;
};

}  // namespace eng
