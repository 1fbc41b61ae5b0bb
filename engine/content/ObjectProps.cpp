/*
 * Sets an object's name, tag, layer, active flag and local placement from its JSON description.
 * One pass over the keys collects pointers to the known values, then each one present is checked
 * and applied in a fixed order. Properties that are absent keep their current values. A bad value
 * throws at its own key, and properties applied before it stay set.
 */
#include "engine/content/ObjectProps.h"

#include <cstdint>

#include "engine/content/Catalogue.h"
#include "engine/content/FieldCodec.h"
#include "engine/core/SceneObject.h"

namespace eng {
using namespace std::string_view_literals;

void applyObjectProps(SceneObject& o, const json& j, const LoadContext& ctx, const Catalogue& catalogue) {
  // Anything but a JSON object leaves o untouched, without an error.
  if (!j.is_object()) return;
  // One look at each key (an object's description holds its parts and children too); the values
  // are set in the order below whatever the order of the keys.
  const json *name = nullptr, *tag = nullptr, *layer = nullptr, *active = nullptr, *position = nullptr,
             *euler = nullptr, *scale = nullptr;
  // Keys not matched here are passed over silently, so a misspelt one raises no error. The
  // pointers lead into j, which must not change while they are used.
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    if (k == "name"sv) name = &*it;
    else if (k == "tag"sv) tag = &*it;
    else if (k == "layer"sv) layer = &*it;
    else if (k == "active"sv) active = &*it;
    else if (k == "position"sv) position = &*it;
    else if (k == "euler"sv) euler = &*it;
    else if (k == "scale"sv) scale = &*it;
  }
  if (const json* it = name) {
    if (!it->is_string()) ctx.at("name").fail("a string");
    o.setName(it->get<std::string>());
  }
  if (const json* it = tag) {
    if (!it->is_string()) ctx.at("tag").fail("a string");
    o.setTag(it->get<std::string>());
  }
  if (const json* it = layer) {
    // The bound keeps numbers to 0..31; -1 is not unsigned and fails, as does a name that the
    // catalogue lacks.
    if (it->is_number_unsigned() && it->get<std::uint64_t>() < 32) {
      o.setLayer(static_cast<int>(it->get<std::uint64_t>()));
    } else if (it->is_string() && catalogue.layer(it->get<std::string>())) {
      o.setLayer(*catalogue.layer(it->get<std::string>()));
    } else {
      ctx.at("layer").fail("a layer name or a number 0..31");
    }
  }
  if (const json* it = active) {
    if (!it->is_boolean()) ctx.at("active").fail("true or false");
    o.setActive(it->get<bool>());
  }
  if (const json* it = position) {
    Vec3 v;
    // All three numbers are required; a single axis cannot be set alone.
    FieldCodec<Vec3>::load(v, *it, ctx.at("position"));
    o.placement().setLocalPosition(v);
  }
  if (const json* it = euler) {
    Vec3 v;
    FieldCodec<Vec3>::load(v, *it, ctx.at("euler"));
    o.placement().setLocalEulerAngles(v);
  }
  if (const json* it = scale) {
    Vec3 v;
    // One number scales evenly: 2 becomes (2, 2, 2).
    if (it->is_number()) {
      float s = 0;
      FieldCodec<float>::load(s, *it, ctx.at("scale"));
      v = {s, s, s};
    } else {
      FieldCodec<Vec3>::load(v, *it, ctx.at("scale"));
    }
    o.placement().setLocalScale(v);
  }
}

}  // namespace eng
