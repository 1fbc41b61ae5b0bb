/*
 * Linear searches by exact name over a behaviour class's fields and operations, where the first
 * match wins and null means none, plus printable names for argument types.
 */
#include "engine/core/Reflect.h"

namespace eng {

const char* argTypeName(ArgType t) {
  switch (t) {
    case ArgType::None: return "none";
    case ArgType::Float: return "float";
    case ArgType::Int: return "int";
    case ArgType::String: return "string";
    case ArgType::Object: return "object";
  }
  return "none";
}

const FieldInfo* BehaviourClass::field(std::string_view n) const {
  for (auto& f : fields)
    if (n == f.name) return &f;
  return nullptr;
}

const OperationInfo* BehaviourClass::operation(std::string_view n) const {
  for (auto& o : operations)
    if (n == o.name) return &o;
  return nullptr;
}

}  // namespace eng
