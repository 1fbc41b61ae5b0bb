#pragma once
// The reflection registry: every behaviour class scene data may name, with its factory, fields,
// operations, the hooks it overrides and (for a class serving several names) its configuration
// row; every engine part type with its properties. Scene loading, copies, callLater, button
// bindings, state dumps and --describe read it.
//
// A class declares what data may touch in its own file, with a static reflect (ClassBuilder.h):
//   void Castle::reflect(eng::ClassBuilder<Castle>& c) { ENG_FIELD(c, newhealth); ENG_OP(c, HealthMinus); }
// and is registered under its data name with one line, which runs that declaration:
//   registry.add<Castle>("TowerScript");
//   for (const ZombieKind& k : zombieKinds()) registry.add<Zombie>(k.className, k);  // reflect(c, row)
//   registry.addPart<SphereCollider>().property("radius", &SphereCollider::radius, setRadius);
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/content/ClassBuilder.h"
#include "engine/content/PartBuilder.h"

namespace eng {

class Registry : private NameStore {
 public:
  Registry() = default;
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  // A behaviour class under `name`.
  template <class B>
  ClassBuilder<B> add(std::string_view name) {
    return add<B>(name, std::any());
  }
  // One class under several names: each name carries its own configuration row, which the
  // behaviour reads with config<Row>().
  template <class B, class Row>
    requires(!std::is_same_v<std::decay_t<Row>, std::any>)
  ClassBuilder<B> add(std::string_view name, Row row) {
    return add<B>(name, std::any(std::move(row)));
  }
  template <class B>
  ClassBuilder<B> add(std::string_view name, std::any row) {
    static_assert(std::is_base_of_v<Behaviour, B>);
    BehaviourClass& c = insertClass(name, typeid(B), [] { return std::make_unique<B>(); });
    c.hooks = hooksOf<B>();
    c.config = std::move(row);
    ClassBuilder<B> builder(c, *this, *this);
    declare<B>(builder, c.config);
    return builder;
  }
  // A base class whose declarations registered classes take with inherit<Base>(); it cannot be
  // named in scene data by itself.
  template <class B>
  ClassBuilder<B> base(std::string_view name) {
    static_assert(std::is_base_of_v<Behaviour, B>);
    BehaviourClass& c = insertBase(name, typeid(B));
    ClassBuilder<B> builder(c, *this, *this);
    declare<B>(builder, c.config);
    return builder;
  }

  // An engine part type, under the name P::kTypeName.
  template <class P>
  PartBuilder<P> addPart() {
    PartType& t = parts_[P::kTypeName];
    t.name = P::kTypeName;
    t.create = [](SceneObject& o) -> Part& { return o.addPart<P>(); };
    return PartBuilder<P>(t, *this);
  }

  const BehaviourClass* find(std::string_view name) const;
  // The class registered first for this C++ type (code that adds a behaviour by type).
  const BehaviourClass* find(std::type_index type) const;
  const PartType* part(std::string_view name) const;
  std::vector<std::string> classNames() const;
  std::vector<std::string> partNames() const;

 private:
  // Runs the class's own declaration, `static void reflect(ClassBuilder<B>&)` (or, for a class
  // serving several names, `reflect(ClassBuilder<B>&, const Row&)` with the name's row). A class
  // with nothing to declare has no reflect; one that only sees its base's reflect must declare
  // its own, so that it cannot silently lose what the base declared.
  template <class B>
  static void declare(ClassBuilder<B>& builder, const std::any& row) {
    if constexpr (detail::ReflectsWithRow<B>::value) {
      using Row = typename detail::ReflectsWithRow<B>::Row;
      const Row* r = std::any_cast<Row>(&row);
      if (!r) throw std::logic_error(builder.cls().name + " is registered without the row its reflect takes");
      B::reflect(builder, *r);
    } else if constexpr (requires { B::reflect(builder); }) {
      B::reflect(builder);
    } else {
      static_assert(!requires { &B::reflect; },
                    "a class whose base declares reflect declares its own (it may just inherit<Base>())");
    }
  }

  friend const BehaviourClass* findClassForInheritance(const Registry& r, std::type_index type);
  const char* intern(std::string_view name) override;
  BehaviourClass& insertClass(std::string_view name, std::type_index type,
                              std::function<std::unique_ptr<Behaviour>()> make);
  BehaviourClass& insertBase(std::string_view name, std::type_index type);

  std::set<std::string, std::less<>> names_;
  std::map<std::string, std::unique_ptr<BehaviourClass>, std::less<>> classes_;
  std::map<std::type_index, BehaviourClass*> byType_;
  std::map<std::type_index, std::unique_ptr<BehaviourClass>> bases_;
  std::map<std::string, PartType, std::less<>> parts_;
};

// Checks that a JSON object has only the listed keys (a misspelt key is a content error).
void expectKeys(const json& j, const LoadContext& c, std::span<const std::string_view> allowed);
inline void expectKeys(const json& j, const LoadContext& c, std::initializer_list<std::string_view> allowed) {
  expectKeys(j, c, std::span<const std::string_view>(allowed.begin(), allowed.size()));
}

}  // namespace eng
