#include "engine/content/ObjectProps.h"

#include <cstdint>

#include "engine/content/Catalogue.h"
#include "engine/content/FieldCodec.h"
#include "engine/core/SceneObject.h"

namespace eng {
using namespace std::string_view_literals;

void applyObjectProps(SceneObject& o, const json& j, const LoadContext& ctx, const Catalogue& catalogue) {
  if (auto it = j.find("name"sv); it != j.end()) {
    if (!it->is_string()) ctx.at("name").fail("a string");
    o.setName(it->get<std::string>());
  }
  if (auto it = j.find("tag"sv); it != j.end()) {
    if (!it->is_string()) ctx.at("tag").fail("a string");
    o.setTag(it->get<std::string>());
  }
  if (auto it = j.find("layer"sv); it != j.end()) {
    if (it->is_number_unsigned() && it->get<std::uint64_t>() < 32) {
      o.setLayer(static_cast<int>(it->get<std::uint64_t>()));
    } else if (it->is_string() && catalogue.layer(it->get<std::string>())) {
      o.setLayer(*catalogue.layer(it->get<std::string>()));
    } else {
      ctx.at("layer").fail("a layer name or a number 0..31");
    }
  }
  if (auto it = j.find("active"sv); it != j.end()) {
    if (!it->is_boolean()) ctx.at("active").fail("true or false");
    o.setActive(it->get<bool>());
  }
  if (auto it = j.find("position"sv); it != j.end()) {
    Vec3 v;
    FieldCodec<Vec3>::load(v, *it, ctx.at("position"));
    o.placement().setLocalPosition(v);
  }
  if (auto it = j.find("euler"sv); it != j.end()) {
    Vec3 v;
    FieldCodec<Vec3>::load(v, *it, ctx.at("euler"));
    o.placement().setLocalEulerAngles(v);
  }
  if (auto it = j.find("scale"sv); it != j.end()) {
    Vec3 v;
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
