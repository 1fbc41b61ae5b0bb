/*
 * Turns a scene file's mesh name into the shared mesh that the scene's RenderSystem returns for
 * it.
 */
#include "engine/render/MeshField.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"

namespace eng {

std::shared_ptr<Mesh> loadMeshValue(const json& j, const LoadContext& c) {
  if (j.is_null()) return nullptr;
  if (!j.is_string()) c.fail("a mesh name");
  auto* rs = c.scene().system<RenderSystem>();
  // Without a RenderSystem the load fails like an unknown name.
  std::shared_ptr<Mesh> m = rs ? rs->mesh(j.get<std::string>()) : nullptr;
  if (!m) c.fail("a mesh of the scene (there is no \"" + j.get<std::string>() + "\")");
  return m;
}

}  // namespace eng
