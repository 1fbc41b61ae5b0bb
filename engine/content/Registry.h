#pragma once
// The reflection registry: for every behaviour class its name, factory, fields (name, type,
// member) and operations (name, argument type, member function); for every engine part type its
// scene-file name and loader. Scene loading, callLater, button bindings and state dumps use it.
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/content/FieldCodec.h"

namespace eng {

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

struct FieldInfo {
  const char* name;
  std::string typeName;
  std::function<void(Behaviour&, const json&, const LoadContext&)> load;
  std::function<json(const Behaviour&)> dump;
  std::function<void(Behaviour& to, const Behaviour& from, const CloneMap&)> copy;
  std::function<void(Behaviour&)> bind;
};

struct OperationInfo {
  const char* name;
  ArgType arg;
  std::function<void(Behaviour&, const OpArg&)> call;
};

struct BehaviourClass {
  std::string name;
  std::type_index type;
  std::function<std::unique_ptr<Behaviour>()> make;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;

  const FieldInfo* field(std::string_view n) const;
  const OperationInfo* operation(std::string_view n) const;
};

template <class B>
class ClassBuilder {
 public:
  explicit ClassBuilder(BehaviourClass& c) : c_(&c) {}

  // A scene field. `name` must be a string literal (it is kept by pointer).
  template <class M>
  ClassBuilder& field(const char* name, M B::*member) {
    using Codec = FieldCodec<M>;
    c_->fields.push_back(FieldInfo{
        name, Codec::typeName(),
        [member, name](Behaviour& b, const json& j, const LoadContext& ctx) {
          auto& v = static_cast<B&>(b).*member;
          Codec::load(v, j, ctx);
          Codec::bind(v, name);
        },
        [member](const Behaviour& b) { return Codec::dump(static_cast<const B&>(b).*member); },
        [member, name](Behaviour& to, const Behaviour& from, const CloneMap& map) {
          auto& v = static_cast<B&>(to).*member;
          Codec::copy(v, static_cast<const B&>(from).*member, map);
          Codec::bind(v, name);
        },
        [member, name](Behaviour& b) { Codec::bind(static_cast<B&>(b).*member, name); }});
    return *this;
  }

  // An enumeration field, written in scene files by value name or number.
  template <class E>
  ClassBuilder& enumField(const char* name, E B::*member, std::vector<std::string> names) {
    c_->fields.push_back(FieldInfo{
        name, "enum",
        [member, names](Behaviour& b, const json& j, const LoadContext& ctx) {
          auto& v = static_cast<B&>(b).*member;
          if (j.is_number_integer() && j.get<int>() >= 0 && j.get<std::size_t>() < names.size()) {
            v = static_cast<E>(j.get<int>());
            return;
          }
          if (j.is_string())
            for (std::size_t i = 0; i < names.size(); ++i)
              if (names[i] == j.get<std::string>()) {
                v = static_cast<E>(i);
                return;
              }
          std::string all;
          for (auto& n : names) all += (all.empty() ? "" : ", ") + n;
          ctx.fail("one of " + all);
        },
        [member, names](const Behaviour& b) {
          auto i = static_cast<std::size_t>(static_cast<const B&>(b).*member);
          return i < names.size() ? json(names[i]) : json(i);
        },
        [member](Behaviour& to, const Behaviour& from, const CloneMap&) {
          static_cast<B&>(to).*member = static_cast<const B&>(from).*member;
        },
        [](Behaviour&) {}});
    return *this;
  }

  ClassBuilder& op(const char* name, void (B::*fn)()) {
    return add(name, ArgType::None, [fn](Behaviour& b, const OpArg&) { (static_cast<B&>(b).*fn)(); });
  }
  ClassBuilder& op(const char* name, void (B::*fn)(float)) {
    return add(name, ArgType::Float, [fn](Behaviour& b, const OpArg& a) { (static_cast<B&>(b).*fn)(a.f); });
  }
  ClassBuilder& op(const char* name, void (B::*fn)(int)) {
    return add(name, ArgType::Int, [fn](Behaviour& b, const OpArg& a) { (static_cast<B&>(b).*fn)(a.i); });
  }
  ClassBuilder& op(const char* name, void (B::*fn)(const std::string&)) {
    return add(name, ArgType::String, [fn](Behaviour& b, const OpArg& a) { (static_cast<B&>(b).*fn)(a.s); });
  }
  ClassBuilder& op(const char* name, void (B::*fn)(SceneObject*)) {
    return add(name, ArgType::Object,
               [fn](Behaviour& b, const OpArg& a) { (static_cast<B&>(b).*fn)(a.object.get()); });
  }

 private:
  ClassBuilder& add(const char* name, ArgType t, std::function<void(Behaviour&, const OpArg&)> f) {
    c_->operations.push_back(OperationInfo{name, t, std::move(f)});
    return *this;
  }
  BehaviourClass* c_;
};

struct PartType {
  std::string name;
  // Adds a default part of this type to the object.
  std::function<Part&(SceneObject&)> create;
  // Sets the properties present in the JSON object (the others keep their values).
  std::function<void(Part&, const json&, const LoadContext&)> apply;
};

class Registry {
 public:
  template <class B>
  ClassBuilder<B> add(std::string name) {
    static_assert(std::is_base_of_v<Behaviour, B>);
    auto c = std::make_unique<BehaviourClass>(
        BehaviourClass{name, std::type_index(typeid(B)), [] { return std::make_unique<B>(); }, {}, {}});
    BehaviourClass& ref = *c;
    byType_[ref.type] = &ref;
    classes_[std::move(name)] = std::move(c);
    return ClassBuilder<B>(ref);
  }

  // A part type; `apply` reads its properties from a JSON object.
  template <class P>
  void addPart(std::function<void(P&, const json&, const LoadContext&)> apply) {
    parts_[P::kTypeName] = PartType{
        P::kTypeName, [](SceneObject& o) -> Part& { return o.addPart<P>(); },
        [apply](Part& p, const json& j, const LoadContext& c) { apply(static_cast<P&>(p), j, c); }};
  }

  const BehaviourClass* find(std::string_view name) const;
  const BehaviourClass* find(std::type_index type) const;
  const PartType* part(std::string_view name) const;
  std::vector<std::string> classNames() const;
  std::vector<std::string> partNames() const;

 private:
  std::map<std::string, std::unique_ptr<BehaviourClass>, std::less<>> classes_;
  std::map<std::type_index, BehaviourClass*> byType_;
  std::map<std::string, PartType, std::less<>> parts_;
};

// Checks that a JSON object has only the listed keys (a misspelt key is a content error).
void expectKeys(const json& j, const LoadContext& c, std::span<const std::string_view> allowed);
inline void expectKeys(const json& j, const LoadContext& c, std::initializer_list<std::string_view> allowed) {
  expectKeys(j, c, std::span<const std::string_view>(allowed.begin(), allowed.size()));
}

}  // namespace eng
