#pragma once
// Reflection data: what is known of a type that data may touch. Its fields (a name, a type, an
// optional hint, and how to load, dump, copy and bind the value) and, for a behaviour class, its
// operations (a name, an argument type and a call), its factory and the hooks it overrides.
// Behaviours and engine parts are both described this way. The scene copies, schedules and calls
// through it; the registry, the codecs and the builders that fill it in are engine/content's.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Part.h"
#include "engine/core/Ref.h"

namespace eng {

using json = nlohmann::json;

class Object;
class Behaviour;
class SceneObject;
class Collider;
class Gui;
class RenderImage;
class LoadContext;  // engine/content: where a field's value is read from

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

// The hooks a behaviour class may override. The frame loop, the physics events and the renderer
// skip behaviours whose class does not override a hook; which ones it does is worked out from the
// class itself when it is registered (see hooksOf).
enum HookBits : unsigned {
  kHookTick = 1u << 0,
  kHookFixedTick = 1u << 1,
  kHookLateTick = 1u << 2,
  kHookContact = 1u << 3,  // contactEnter or contactExit
  kHookZone = 1u << 4,     // zoneEnter, zoneStay or zoneExit
  kHookDrawGui = 1u << 5,
  kHookPostRender = 1u << 6,
  kHookZoneStay = 1u << 7,  // zoneStay itself (it comes every physics step)
  kAllHooks = (1u << 8) - 1,
};

// A behaviour class as it is known under one name.
struct BehaviourClass {
  std::string name;
  std::type_index type;
  std::function<std::unique_ptr<Behaviour>()> make;  // empty for a base that only others inherit
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  unsigned hooks = kAllHooks;  // the hooks the class overrides (HookBits)
  std::any config;             // the configuration row of this name, if the class serves several

  const FieldInfo* field(std::string_view n) const;
  const OperationInfo* operation(std::string_view n) const;
};

// The hooks class B overrides: a hook B (or a base between it and Behaviour) declares has a
// member pointer of another class than Behaviour.
template <class B>
constexpr unsigned hooksOf() {
  static_assert(std::is_base_of_v<Behaviour, B>);
  unsigned m = 0;
  if constexpr (!std::is_same_v<decltype(&B::tick), void (Behaviour::*)()>) m |= kHookTick;
  if constexpr (!std::is_same_v<decltype(&B::fixedTick), void (Behaviour::*)()>) m |= kHookFixedTick;
  if constexpr (!std::is_same_v<decltype(&B::lateTick), void (Behaviour::*)()>) m |= kHookLateTick;
  if constexpr (!std::is_same_v<decltype(&B::contactEnter), void (Behaviour::*)(Collider&)> ||
                !std::is_same_v<decltype(&B::contactExit), void (Behaviour::*)(Collider&)>)
    m |= kHookContact;
  if constexpr (!std::is_same_v<decltype(&B::zoneEnter), void (Behaviour::*)(Collider&)> ||
                !std::is_same_v<decltype(&B::zoneStay), void (Behaviour::*)(Collider&)> ||
                !std::is_same_v<decltype(&B::zoneExit), void (Behaviour::*)(Collider&)>)
    m |= kHookZone;
  if constexpr (!std::is_same_v<decltype(&B::zoneStay), void (Behaviour::*)(Collider&)>) m |= kHookZoneStay;
  if constexpr (!std::is_same_v<decltype(&B::drawGui), void (Behaviour::*)(Gui&)>) m |= kHookDrawGui;
  if constexpr (!std::is_same_v<decltype(&B::postRender), void (Behaviour::*)(RenderImage&, RenderImage&)>)
    m |= kHookPostRender;
  return m;
}

}  // namespace eng
