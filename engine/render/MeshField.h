#pragma once
// Meshes as behaviour fields: a scene file names a mesh of the scene's mesh library (a built-in
// shape such as "box"); a copy of the object shares it.
#include <memory>

#include "engine/content/FieldCodec.h"
#include "engine/render/Mesh.h"

namespace eng {

// The mesh a scene value names; null for JSON null. Throws ContentError for an unknown name.
std::shared_ptr<Mesh> loadMeshValue(const json& j, const LoadContext& c);

template <>
struct FieldCodec<std::shared_ptr<Mesh>> {
  static std::string typeName() { return "Mesh"; }
  static void load(std::shared_ptr<Mesh>& v, const json& j, const LoadContext& c) { v = loadMeshValue(j, c); }
  static json dump(const std::shared_ptr<Mesh>& v) { return v ? json(v->name) : json(nullptr); }
  static void copy(std::shared_ptr<Mesh>& to, const std::shared_ptr<Mesh>& from, const CloneMap&) { to = from; }
  static void bind(std::shared_ptr<Mesh>&, const char*) {}
};

}  // namespace eng
