#include "engine/content/Registry.h"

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

const BehaviourClass* Registry::find(std::string_view name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second.get();
}

const BehaviourClass* Registry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const PartType* Registry::part(std::string_view name) const {
  auto it = parts_.find(name);
  return it == parts_.end() ? nullptr : &it->second;
}

std::vector<std::string> Registry::classNames() const {
  std::vector<std::string> out;
  for (auto& [k, v] : classes_) out.push_back(k);
  return out;
}

std::vector<std::string> Registry::partNames() const {
  std::vector<std::string> out;
  for (auto& [k, v] : parts_) out.push_back(k);
  return out;
}

void expectKeys(const json& j, const LoadContext& c, std::span<const std::string_view> allowed) {
  if (!j.is_object()) c.fail("an object");
  for (auto& [k, v] : j.items()) {
    bool ok = false;
    for (auto a : allowed) ok = ok || a == k;
    if (!ok) {
      std::string list;
      for (auto a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
      c.at(k).fail("one of the keys " + list);
    }
  }
}

}  // namespace eng
