#pragma once
// ClassBuilder: declares what scene data may touch on a behaviour class. Each class does it in
// its own file, in a static reflect the registry runs when the class is registered:
//   void Castle::reflect(eng::ClassBuilder<Castle>& c) {
//     ENG_FIELD(c, newhealth).hint("...");   a member under its own name (FieldBinder for the rest)
//     ENG_OP(c, HealthMinus);                  an operation: a member function under its own name
//   }
// Operations may also be named apart from their function, or be closures:
//   op("w3", [](WaveDirector& d) { d.run(...); })          a closure (so a table row can be an operation)
//   op("SetMask", [](Furnisher& f, int n) { ... })         with one argument: float, int, string or object
// and inherit<Base>() takes the fields and operations a registered base class declared.
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/content/FieldBinder.h"
#include "engine/core/Reflect.h"

namespace eng {

namespace detail {

// The argument an operation takes: void, float, int, std::string or SceneObject*.
template <class M>
struct MemberSignature;
template <class C, class R>
struct MemberSignature<R (C::*)()> {
  using Arg = void;
};
template <class C, class R, class A>
struct MemberSignature<R (C::*)(A)> {
  using Arg = std::remove_cvref_t<A>;
};
// A closure's first parameter is the behaviour.
template <class M>
struct ClosureSignature;
template <class L, class R, class Self>
struct ClosureSignature<R (L::*)(Self&) const> {
  using Arg = void;
};
template <class L, class R, class Self, class A>
struct ClosureSignature<R (L::*)(Self&, A) const> {
  using Arg = std::remove_cvref_t<A>;
};
template <class F, bool = std::is_member_function_pointer_v<F>>
struct OpSignature : MemberSignature<F> {};
template <class F>
struct OpSignature<F, false> : ClosureSignature<decltype(&F::operator())> {};

// A class serving several names declares itself with the row of each: reflect(ClassBuilder<B>&, const Row&).
template <class F>
struct ReflectRowOf {
  static constexpr bool value = false;
  using Type = void;
};
template <class C, class Row>
struct ReflectRowOf<void (*)(C&, const Row&)> {
  static constexpr bool value = true;
  using Type = Row;
};
template <class B, class = void>
struct ReflectsWithRow {
  static constexpr bool value = false;
};
template <class B>
struct ReflectsWithRow<B, std::void_t<decltype(&B::reflect)>> {
  static constexpr bool value = ReflectRowOf<decltype(&B::reflect)>::value;
  using Row = typename ReflectRowOf<decltype(&B::reflect)>::Type;
};

template <class A>
constexpr ArgType argTypeOf() {
  if constexpr (std::is_void_v<A>) return ArgType::None;
  else if constexpr (std::is_same_v<A, float>) return ArgType::Float;
  else if constexpr (std::is_same_v<A, int>) return ArgType::Int;
  else if constexpr (std::is_same_v<A, std::string>) return ArgType::String;
  else if constexpr (std::is_same_v<A, SceneObject*>) return ArgType::Object;
  else static_assert(sizeof(A) == 0, "an operation takes nothing, a float, an int, a string or a SceneObject*");
}

}  // namespace detail

class Registry;
const BehaviourClass* findClassForInheritance(const Registry& r, std::type_index type);

template <class B>
class ClassBuilder : public FieldBinder<B, ClassBuilder<B>> {
  using Binder = FieldBinder<B, ClassBuilder<B>>;

 public:
  ClassBuilder(BehaviourClass& c, NameStore& names, const Registry& registry)
      : Binder(c.fields, names), c_(&c), registry_(&registry) {}

  // An operation: a member function of B or of a base, or a closure whose first parameter is B&.
  template <class F>
  ClassBuilder& op(std::string_view name, F fn) {
    using Arg = typename detail::OpSignature<F>::Arg;
    std::function<void(Behaviour&, const OpArg&)> call;
    if constexpr (std::is_void_v<Arg>) {
      call = [fn](Behaviour& b, const OpArg&) { std::invoke(fn, static_cast<B&>(b)); };
    } else {
      call = [fn](Behaviour& b, const OpArg& a) {
        B& self = static_cast<B&>(b);
        if constexpr (std::is_same_v<Arg, float>) std::invoke(fn, self, a.f);
        else if constexpr (std::is_same_v<Arg, int>) std::invoke(fn, self, a.i);
        else if constexpr (std::is_same_v<Arg, std::string>) std::invoke(fn, self, a.s);
        else std::invoke(fn, self, a.object.get());
      };
    }
    OperationInfo info{std::string(name), detail::argTypeOf<Arg>(), std::move(call)};
    for (auto& existing : c_->operations)
      if (existing.name == name) {
        existing = std::move(info);
        return *this;
      }
    c_->operations.push_back(std::move(info));
    return *this;
  }

  // The fields and operations of a registered base class (before the ones declared after this).
  template <class Base>
    requires std::is_base_of_v<Base, B>
  ClassBuilder& inherit() {
    const BehaviourClass* base = findClassForInheritance(*registry_, std::type_index(typeid(Base)));
    if (!base) throw std::logic_error(c_->name + " inherits from a class that is not registered");
    for (const FieldInfo& f : base->fields)
      if (!c_->field(f.name)) this->fields().push_back(f);
    for (const OperationInfo& o : base->operations)
      if (!c_->operation(o.name)) c_->operations.push_back(o);
    return *this;
  }

  const BehaviourClass& cls() const { return *c_; }

 private:
  BehaviourClass* c_;
  const Registry* registry_;
};

}  // namespace eng

// A member bound under its own name, so that the name is written once.
#define ENG_FIELD(builder, member) \
  (builder).field(#member, &std::remove_cvref_t<decltype(builder)>::Type::member)
// A member function bound as an operation under its own name.
#define ENG_OP(builder, member) (builder).op(#member, &std::remove_cvref_t<decltype(builder)>::Type::member)
