#pragma once
// FieldBinder: how a registered type declares the values data may set, shared by behaviours
// (ClassBuilder) and engine parts (PartBuilder). A field is bound under the name the data uses to
//   - a member of the type or of any of its bases:        field("speed", &Walker::speed)
//   - whatever an accessor returns a reference to:        field("hanger3", [](Spawner& s) -> auto& { return s.hangers[3]; })
//   - an element of an array or vector member:            element("hanger3", &Spawner::hangers, 3)
//   - a getter and a setter (member functions or closures): property("radius", &Sphere::radius, &Sphere::setRadius)
//   - a value name of an enumeration:                      enumField("mode", &Grab::mode, {"Project3D", "Project2D"})
//   - a loader and a dump of one's own:                    custom("onClick", "list of calls", load, dump)
// and `hint("...")` annotates the field declared last.
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/content/FieldCodec.h"
#include "engine/core/Reflect.h"

namespace eng {

// Keeps the names that fields are registered under for as long as the registry lives.
class NameStore {
 public:
  virtual ~NameStore() = default;
  virtual const char* intern(std::string_view name) = 0;
};

// The index of an enumeration value given by name or number, or a content error listing the names.
std::size_t enumIndex(const std::vector<std::string>& valueNames, const json& j, const LoadContext& c);

template <class T, class Self>
class FieldBinder {
 public:
  using Type = T;  // the class being declared (ENG_FIELD names its members)

  // A member of T or of one of its bases.
  template <class M, class Base>
    requires std::derived_from<T, Base>
  Self& field(std::string_view name, M Base::*member) {
    return field(name, [member](T& t) -> M& { return t.*member; });
  }

  // The value an accessor returns a reference to (an element of an array, an entry of a map...).
  template <class Get>
    requires std::is_lvalue_reference_v<std::invoke_result_t<Get, T&>>
  Self& field(std::string_view name, Get get) {
    using M = std::remove_cvref_t<std::invoke_result_t<Get, T&>>;
    using Codec = FieldCodec<M>;
    const char* n = names_->intern(name);
    auto at = [get](Object& o) -> M& { return get(static_cast<T&>(o)); };
    FieldInfo f{n, Codec::typeName(), {},
                [at, n](Object& o, const json& j, const LoadContext& c) {
                  M& v = at(o);
                  Codec::load(v, j, c);
                  Codec::bind(v, n);
                },
                [at](const Object& o) { return Codec::dump(at(const_cast<Object&>(o))); },
                [at, n](Object& to, const Object& from, const CloneMap& map) {
                  M& v = at(to);
                  Codec::copy(v, at(const_cast<Object&>(from)), map);
                  Codec::bind(v, n);
                },
                {}};
    if constexpr (kHoldsReferences<M>) f.bind = [at, n](Object& o) { Codec::bind(at(o), n); };
    return add(std::move(f));
  }

  // Element `index` of an array member (or of a vector the constructor sized).
  template <class C, class Base>
    requires std::derived_from<T, Base>
  Self& element(std::string_view name, C Base::*container, std::size_t index) {
    return field(name, [container, index](T& t) -> auto& { return (t.*container).at(index); });
  }

  // A value read through `get` (a const member function or a closure of const T&) and written
  // through `set` (a member function or a closure of T& and the value; a closure may also take
  // the LoadContext to reject a value with the place it came from).
  template <class Get, class Set>
  Self& property(std::string_view name, Get get, Set set) {
    using M = std::remove_cvref_t<std::invoke_result_t<Get, const T&>>;
    using Codec = FieldCodec<M>;
    const char* n = names_->intern(name);
    auto write = [set](T& t, M v, const LoadContext* c) {
      if constexpr (std::is_invocable_v<Set, T&, M, const LoadContext&>) std::invoke(set, t, std::move(v), *c);
      else std::invoke(set, t, std::move(v));
    };
    FieldInfo f{n, Codec::typeName(), {},
                [get, write, n](Object& o, const json& j, const LoadContext& c) {
                  T& t = static_cast<T&>(o);
                  M v = std::invoke(get, std::as_const(t));
                  Codec::load(v, j, c);
                  Codec::bind(v, n);
                  write(t, std::move(v), &c);
                },
                [get](const Object& o) { return Codec::dump(std::invoke(get, static_cast<const T&>(o))); },
                {},
                {}};
    // A setter that needs a load context can only load; copies of such types (engine parts)
    // copy themselves.
    if constexpr (!std::is_invocable_v<Set, T&, M, const LoadContext&>)
      f.copy = [get, write, n](Object& to, const Object& from, const CloneMap& map) {
        M v{};
        Codec::copy(v, std::invoke(get, static_cast<const T&>(from)), map);
        Codec::bind(v, n);
        write(static_cast<T&>(to), std::move(v), nullptr);
      };
    return add(std::move(f));
  }

  // An enumeration, written in data by value name or number.
  template <class E, class Base>
    requires std::derived_from<T, Base> && std::is_enum_v<E>
  Self& enumField(std::string_view name, E Base::*member, std::vector<std::string> valueNames) {
    const char* n = names_->intern(name);
    FieldInfo f{n, "enum", {},
                [member, valueNames](Object& o, const json& j, const LoadContext& c) {
                  static_cast<T&>(o).*member = static_cast<E>(enumIndex(valueNames, j, c));
                },
                [member, valueNames](const Object& o) {
                  auto i = static_cast<std::size_t>(static_cast<const T&>(o).*member);
                  return i < valueNames.size() ? json(valueNames[i]) : json(i);
                },
                [member](Object& to, const Object& from, const CloneMap&) {
                  static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
                },
                {}};
    return add(std::move(f));
  }

  // A value with a loader and a dump of its own (data that no codec describes).
  Self& custom(std::string_view name, std::string typeName, std::function<void(T&, const json&, const LoadContext&)> load,
               std::function<json(const T&)> dump) {
    FieldInfo f{names_->intern(name), std::move(typeName), {},
                [load](Object& o, const json& j, const LoadContext& c) { load(static_cast<T&>(o), j, c); },
                [dump](const Object& o) { return dump ? dump(static_cast<const T&>(o)) : json(); },
                {},
                {}};
    return add(std::move(f));
  }

  // What the field declared last means, for people who write the data.
  Self& hint(std::string text) {
    if (!fields_->empty()) fields_->back().hint = std::move(text);
    return self();
  }

 protected:
  FieldBinder(std::vector<FieldInfo>& fields, NameStore& names) : fields_(&fields), names_(&names) {}

  Self& self() { return static_cast<Self&>(*this); }
  NameStore& names() const { return *names_; }
  std::vector<FieldInfo>& fields() const { return *fields_; }

 private:
  // Plain values need no name; references and lists of them name their field in errors.
  template <class M>
  static constexpr bool kHoldsReferences = !std::is_base_of_v<ValueCodec<M>, FieldCodec<M>>;

  Self& add(FieldInfo f) {
    for (auto& existing : *fields_)
      if (std::string_view(existing.name) == f.name) {
        existing = std::move(f);  // a name bound again (a derived class re-binding a base's field) wins
        return self();
      }
    fields_->push_back(std::move(f));
    return self();
  }

  std::vector<FieldInfo>* fields_;
  NameStore* names_;
};

}  // namespace eng
