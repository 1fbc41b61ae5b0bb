/*
 * Stores the described behaviour classes, base classes and part types, looks them up by name or
 * C++ type, and applies JSON to a part through its field list. Registering a behaviour name or a
 * base type twice throws, while a lookup that finds nothing returns null. Class records sit behind
 * unique_ptr, so the by-type index can hold plain pointers to them. Unknown keys and enum values
 * are reported through the load context with the accepted names.
 */
#include "engine/content/Registry.h"

#include <array>
#include <stdexcept>

#include "engine/content/LoadContext.h"

namespace eng {

namespace {
std::string joined(const std::vector<FieldInfo>& fields) {
  std::string s;
  for (auto& f : fields) s += (s.empty() ? "" : ", ") + std::string(f.name);
  return s;
}
}  // namespace

std::size_t enumIndex(const std::vector<std::string>& valueNames, const json& j, const LoadContext& c) {
  // An index must be an integer below the number of names: with three names 2 passes, while 3, -1
  // and 2.0 end in the error.
  if (j.is_number_integer() && j.get<long long>() >= 0 && j.get<unsigned long long>() < valueNames.size())
    return j.get<std::size_t>();
  if (j.is_string())
    for (std::size_t i = 0; i < valueNames.size(); ++i)
      if (valueNames[i] == j.get<std::string>()) return i;
  std::string all;
  for (auto& n : valueNames) all += (all.empty() ? "" : ", ") + n;
  c.fail("one of " + all);
}

const FieldInfo* PartType::field(std::string_view n) const {
  for (auto& f : fields)
    if (n == f.name) return &f;
  return nullptr;
}

void PartType::apply(Part& part, const json& j, const LoadContext& c, std::string_view skip) const {
  if (!j.is_object()) c.fail("an object");
  // Each key's property, found once; then the properties given load in the order declared.
  constexpr std::size_t kInline = 32;
  std::array<const json*, kInline> inlineGiven{};
  std::vector<const json*> moreGiven;
  // Up to 32 fields use the array on the stack; a part with 33 gets a vector, so each field has a
  // slot either way.
  if (fields.size() > kInline) moreGiven.assign(fields.size(), nullptr);
  const json** given = fields.size() > kInline ? moreGiven.data() : inlineGiven.data();
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    if (k == skip) continue;
    const FieldInfo* f = field(k);
    if (!f) c.at(k).fail("one of the keys " + (fields.empty() ? std::string("(none)") : joined(fields)));
    // A field's position in the list is its slot. JSON keys iterate in sorted order, so with
    // vertices declared before indices, "indices" is met first but fills the later slot and loads
    // second. Nothing loads until every key is known, so a misspelt one leaves the part unchanged.
    given[f - fields.data()] = &*it;
  }
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (given[i]) fields[i].load(part, *given[i], c.at(fields[i].name));
  if (finish) finish(part, j, c);
}

json PartType::dump(const Part& part) const {
  json out = json::object();
  for (auto& f : fields) out[f.name] = f.dump(part);
  return out;
}

// Set nodes never move, so the pointer lasts as long as the registry; a name interned again gets
// the same pointer.
const char* Registry::intern(std::string_view name) { return names_.emplace(name).first->c_str(); }

BehaviourClass& Registry::insertClass(std::string_view name, std::type_index type,
                                      std::function<std::unique_ptr<Behaviour>()> make) {
  if (classes_.count(name)) throw std::logic_error("the behaviour class " + std::string(name) + " is registered twice");
  auto c = std::make_unique<BehaviourClass>(BehaviourClass{std::string(name), type, std::move(make), {}, {}, kAllHooks, {}});
  BehaviourClass& ref = *c;
  byType_.emplace(type, &ref);  // the first name of a type stays its name for code
  // Moving the unique_ptr leaves the record where it is, so ref and the pointer in byType_ stay
  // valid.
  classes_.emplace(std::string(name), std::move(c));
  return ref;
}

BehaviourClass& Registry::insertBase(std::string_view name, std::type_index type) {
  auto& slot = bases_[type];
  if (slot) throw std::logic_error("the base class " + std::string(name) + " is registered twice");
  slot = std::make_unique<BehaviourClass>(BehaviourClass{std::string(name), type, {}, {}, {}, kAllHooks, {}});
  return *slot;
}

const BehaviourClass* findClassForInheritance(const Registry& r, std::type_index type) {
  // A type registered both ways yields its base record, since bases are searched first.
  if (auto it = r.bases_.find(type); it != r.bases_.end()) return it->second.get();
  return r.find(type);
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
    // The first key outside the list ends the check, since fail throws.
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
