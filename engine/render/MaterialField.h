#pragma once
// Materials as behaviour fields: a scene file names a material resource ("Materials/Glow") or
// gives one inline ({"shader": "Lit", "colors": {...}}); a copy of the object shares it.
#include <memory>

#include "engine/content/FieldCodec.h"
#include "engine/render/Material.h"

namespace eng {

// The material a scene value names; null for JSON null. Throws ContentError.
std::shared_ptr<Material> loadMaterialValue(const json& j, const LoadContext& c);

template <>
struct FieldCodec<std::shared_ptr<Material>> {
  static std::string typeName() { return "Material"; }
  static void load(std::shared_ptr<Material>& v, const json& j, const LoadContext& c) { v = loadMaterialValue(j, c); }
  static json dump(const std::shared_ptr<Material>& v) { return v ? json(v->name()) : json(nullptr); }
  static void copy(std::shared_ptr<Material>& to, const std::shared_ptr<Material>& from, const CloneMap&) { to = from; }
  static void bind(std::shared_ptr<Material>&, const char*) {}
};

}  // namespace eng
