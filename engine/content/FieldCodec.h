#pragma once
// FieldCodec<T>: how a field type of a behaviour is read from scene data, written to a state dump
// and copied (with references remapped) when an object is copied. Specialise it next to a new
// field type to make that type usable in scene files. Floats are written as scene files write
// them: the shortest text that reads back as the same float (0.45, not 0.44999998807907104),
// whole numbers without a fraction (jsonFloat).
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/JsonFloat.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Part.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Quat.h"

namespace eng {

using json = nlohmann::json;

template <class T, class Enable = void>
struct FieldCodec;  // no codec: this type cannot be a scene field

// Each codec has: typeName(), load(value, json, context), dump(value), copy(to, from, map) and
// bind(value, fieldName), which names the field in a missing-reference error.
// Plain values copy as they are.
template <class T>
struct ValueCodec {
  static void copy(T& to, const T& from, const CloneMap&) { to = from; }
  static void bind(T&, const char*) {}
};

// A number that a float holds (finite, up to about ±3.4e38), and an integer an int holds; anything
// else (1e39, 1e308, 4294967297) is a content error rather than infinity or a wrapped value.
float loadFloat(const json& j, const LoadContext& c);
int loadInt(const json& j, const LoadContext& c);

template <>
struct FieldCodec<float> : ValueCodec<float> {
  static std::string typeName() { return "float"; }
  static void load(float& v, const json& j, const LoadContext& c) { v = loadFloat(j, c); }
  static json dump(const float& v) { return jsonFloat(v); }
};

template <>
struct FieldCodec<int> : ValueCodec<int> {
  static std::string typeName() { return "int"; }
  static void load(int& v, const json& j, const LoadContext& c) { v = loadInt(j, c); }
  static json dump(const int& v) { return v; }
};

template <>
struct FieldCodec<bool> : ValueCodec<bool> {
  static std::string typeName() { return "bool"; }
  static void load(bool& v, const json& j, const LoadContext& c) {
    if (j.is_boolean()) v = j.get<bool>();
    else if (j.is_number_unsigned() && j.get<std::uint64_t>() <= 1) v = j.get<std::uint64_t>() == 1;
    else if (j.is_number_integer() && j.get<std::int64_t>() == 0) v = false;
    else c.fail("true or false");
  }
  static json dump(const bool& v) { return v; }
};

template <>
struct FieldCodec<std::string> : ValueCodec<std::string> {
  static std::string typeName() { return "string"; }
  static void load(std::string& v, const json& j, const LoadContext& c) {
    if (!j.is_string()) c.fail("a string");
    v = j.get<std::string>();
  }
  static json dump(const std::string& v) { return v; }
};

// Reads n numbers of an array.
void loadFloats(const json& j, const LoadContext& c, float* out, std::size_t n, const char* what);

template <>
struct FieldCodec<Vec3> : ValueCodec<Vec3> {
  static std::string typeName() { return "Vec3"; }
  static void load(Vec3& v, const json& j, const LoadContext& c) { loadFloats(j, c, &v.x, 3, "[x, y, z]"); }
  static json dump(const Vec3& v) { return json::array({jsonFloat(v.x), jsonFloat(v.y), jsonFloat(v.z)}); }
};

template <>
struct FieldCodec<Vec2> : ValueCodec<Vec2> {
  static std::string typeName() { return "Vec2"; }
  static void load(Vec2& v, const json& j, const LoadContext& c) { loadFloats(j, c, &v.x, 2, "[x, y]"); }
  static json dump(const Vec2& v) { return json::array({jsonFloat(v.x), jsonFloat(v.y)}); }
};

// Colours: [r, g, b], [r, g, b, a] (0..1) or "#rrggbb" / "#rrggbbaa".
void loadColor(ColorRGBA& v, const json& j, const LoadContext& c);
template <>
struct FieldCodec<ColorRGBA> : ValueCodec<ColorRGBA> {
  static std::string typeName() { return "ColorRGBA"; }
  static void load(ColorRGBA& v, const json& j, const LoadContext& c) { loadColor(v, j, c); }
  static json dump(const ColorRGBA& v) {
    return json::array({jsonFloat(v.r), jsonFloat(v.g), jsonFloat(v.b), jsonFloat(v.a)});
  }
};

// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<Quat> : ValueCodec<Quat> {
  static std::string typeName() { return "Quat"; }
  static void load(Quat& v, const json& j, const LoadContext& c) {
    Vec3 e;
    loadFloats(j, c, &e.x, 3, "Euler angles [x, y, z]");
    v = Quat::euler(e);
  }
  static json dump(const Quat& v) {
    Vec3 e = v.eulerAngles();
    return json::array({jsonFloat(e.x), jsonFloat(e.y), jsonFloat(e.z)});
  }
};

// The name of a part or behaviour type, for messages.
template <class T>
std::string refTargetName() {
  if constexpr (std::is_same_v<T, SceneObject>) return "SceneObject";
  else if constexpr (std::is_same_v<T, Placement>) return "Placement";
  else if constexpr (std::is_base_of_v<Part, T>) return T::kTypeName;
  else return "behaviour";
}
std::string behaviourClassName(const LoadContext& c, const std::type_info& type);

// The part, placement or behaviour of type T on an object, or a content error.
template <class T>
T* pickFromObject(SceneObject& o, const LoadContext& c) {
  if constexpr (std::is_same_v<T, SceneObject>) {
    return &o;
  } else if constexpr (std::is_same_v<T, Placement>) {
    return &o.placement();
  } else if constexpr (std::is_base_of_v<Part, T>) {
    if (T* p = o.part<T>()) return p;
    c.fail("an object with a " + std::string(T::kTypeName) + " (\"" + o.path() + "\" has none)");
  } else {
    static_assert(std::is_base_of_v<Behaviour, T>, "references go to objects, placements, parts or behaviours");
    if (T* p = o.behaviour<T>()) return p;
    c.fail("an object with the behaviour " + behaviourClassName(c, typeid(T)) + " (\"" + o.path() + "\" has none)");
  }
}

std::string objectPathOf(const Object* target);

template <class T>
struct FieldCodec<Ref<T>> {
  static std::string typeName() { return "Ref<" + refTargetName<T>() + ">"; }
  static void load(Ref<T>& v, const json& j, const LoadContext& c) {
    SceneObject* o = c.resolveObject(j);
    v = o ? Ref<T>(pickFromObject<T>(*o, c)) : Ref<T>();
  }
  static json dump(const Ref<T>& v) {
    T* p = v.get();
    return p ? json(objectPathOf(p)) : json(nullptr);
  }
  static void copy(Ref<T>& to, const Ref<T>& from, const CloneMap& map) { to = remapRef(from, map); }
  static void bind(Ref<T>& v, const char* name) { v.setFieldName(name); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static std::string typeName() { return "list of " + FieldCodec<T>::typeName(); }
  static void load(std::vector<T>& v, const json& j, const LoadContext& c) {
    if (!j.is_array()) c.fail("a list");
    v.clear();
    v.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) FieldCodec<T>::load(v[i], j[i], c.at(i));
  }
  static json dump(const std::vector<T>& v) {
    json out = json::array();
    for (auto& e : v) out.push_back(FieldCodec<T>::dump(e));
    return out;
  }
  static void copy(std::vector<T>& to, const std::vector<T>& from, const CloneMap& map) {
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) FieldCodec<T>::copy(to[i], from[i], map);
  }
  static void bind(std::vector<T>& v, const char* name) {
    for (auto& e : v) FieldCodec<T>::bind(e, name);
  }
};

// A value that may be left out: null in data.
template <class T>
struct FieldCodec<std::optional<T>> : ValueCodec<std::optional<T>> {
  static std::string typeName() { return FieldCodec<T>::typeName() + " or null"; }
  static void load(std::optional<T>& v, const json& j, const LoadContext& c) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    T inner = v.value_or(T{});
    FieldCodec<T>::load(inner, j, c);
    v = inner;
  }
  static json dump(const std::optional<T>& v) { return v ? FieldCodec<T>::dump(*v) : json(nullptr); }
};

// Reads `key` of a JSON object into v when it is there (part loaders' optional properties).
template <class T>
void loadIfPresent(const json& j, const char* key, T& v, const LoadContext& c) {
  if (auto it = j.find(key); it != j.end()) FieldCodec<T>::load(v, *it, c.at(key));
}

}  // namespace eng
