// Scene-file loaders of the render parts.
#include "engine/render/RenderSetup.h"

#include <algorithm>

#include "engine/content/Catalogue.h"
#include "engine/content/Registry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/MaterialField.h"
#include "engine/render/RenderParts.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ViewCamera.h"

namespace eng {
namespace {
template <class T>
void opt(const json& j, const char* key, T& v, const LoadContext& c) {
  if (auto it = j.find(key); it != j.end()) FieldCodec<T>::load(v, *it, c.at(key));
}

// A layer mask: a number (bits), or a list of layer names and numbers.
std::uint32_t loadLayerMask(const json& j, const LoadContext& c) {
  if (j.is_number_unsigned() && j.get<std::uint64_t>() <= 0xffffffffu) return static_cast<std::uint32_t>(j.get<std::uint64_t>());
  if (j.is_number()) c.fail("a layer mask: a number from 0 to 4294967295 or a list of layer names");
  if (!j.is_array()) c.fail("a layer mask: a number or a list of layer names");
  const Catalogue& cat = c.scene().runtime().loader().catalogue();
  std::uint32_t mask = 0;
  for (std::size_t i = 0; i < j.size(); ++i) {
    const json& e = j[i];
    std::optional<int> layer;
    if (e.is_number_unsigned() && e.get<std::uint64_t>() < 32) layer = static_cast<int>(e.get<std::uint64_t>());
    else if (e.is_string()) layer = cat.layer(e.get<std::string>());
    if (!layer || *layer < 0 || *layer > 31) c.at(i).fail("a layer name or number 0..31");
    mask |= 1u << *layer;
  }
  return mask;
}
}  // namespace

std::shared_ptr<Material> loadMaterialValue(const json& j, const LoadContext& c) {
  if (j.is_null()) return nullptr;
  if (j.is_object()) return materialFromJson("Material", j, c);
  if (!j.is_string()) c.fail("a material: a resource path such as \"Materials/Name\", or an inline material");
  std::string path = j.get<std::string>();
  auto* rs = c.scene().system<RenderSystem>();
  auto m = rs ? rs->material(path) : loadMaterialResource(c.scene(), path);
  if (!m) c.fail("a material resource (there is no \"" + path + "\")");
  return m;
}

void registerRenderParts(Registry& r) {
  r.addPart<MeshRenderer>([](MeshRenderer& p, const json& j, const LoadContext& c) {
    expectKeys(j, c, {"mesh", "materials", "color", "visible"});
    if (auto it = j.find("mesh"); it != j.end()) {
      if (!it->is_string() || !isBuiltInMesh(it->get<std::string>())) {
        std::string all;
        for (auto& n : builtInMeshNames()) all += (all.empty() ? "" : ", ") + n;
        c.at("mesh").fail("a mesh: one of " + all);
      }
      p.mesh = it->get<std::string>();
    }
    if (auto it = j.find("materials"); it != j.end()) {
      if (!it->is_array()) c.at("materials").fail("a list of materials");
      p.materials.clear();
      for (std::size_t i = 0; i < it->size(); ++i)
        if (auto m = loadMaterialValue((*it)[i], c.at("materials").at(i))) p.materials.push_back(std::move(m));
    }
    // The look is always the first material, so materials added later draw the mesh again.
    if (p.materials.empty())
      if (auto* rs = c.scene().system<RenderSystem>()) p.materials.push_back(rs->defaultMaterial());
    opt(j, "color", p.color, c);
    opt(j, "visible", p.visible, c);
  });

  r.addPart<LinePath>([](LinePath& p, const json& j, const LoadContext& c) {
    expectKeys(j, c, {"points", "width", "startWidth", "endWidth", "color", "startColor", "endColor", "worldSpace",
                      "visible"});
    if (auto it = j.find("points"); it != j.end()) {
      std::vector<Vec3> pts;
      FieldCodec<std::vector<Vec3>>::load(pts, *it, c.at("points"));
      p.setPointCount(static_cast<int>(pts.size()));
      p.setPoints(pts);
    }
    if (auto it = j.find("width"); it != j.end()) {
      FieldCodec<float>::load(p.startWidth, *it, c.at("width"));
      p.endWidth = p.startWidth;
    }
    opt(j, "startWidth", p.startWidth, c);
    opt(j, "endWidth", p.endWidth, c);
    if (auto it = j.find("color"); it != j.end()) {
      loadColor(p.startColor, *it, c.at("color"));
      p.endColor = p.startColor;
    }
    opt(j, "startColor", p.startColor, c);
    opt(j, "endColor", p.endColor, c);
    opt(j, "worldSpace", p.worldSpace, c);
    opt(j, "visible", p.visible, c);
  });

  r.addPart<ViewCamera>([](ViewCamera& p, const json& j, const LoadContext& c) {
    expectKeys(j, c, {"enabled", "projection", "fov", "size", "near", "far", "viewport", "cullingMask", "clear",
                      "background", "depth", "target"});
    opt(j, "enabled", p.enabled, c);
    if (auto it = j.find("projection"); it != j.end()) {
      std::string s = it->is_string() ? it->get<std::string>() : "";
      if (s != "perspective" && s != "orthographic") c.at("projection").fail("perspective or orthographic");
      p.orthographic = s == "orthographic";
    }
    opt(j, "fov", p.fieldOfView, c);
    opt(j, "size", p.orthographicSize, c);
    opt(j, "near", p.nearClip, c);
    opt(j, "far", p.farClip, c);
    if (auto it = j.find("viewport"); it != j.end()) {
      float v[4];
      loadFloats(*it, c.at("viewport"), v, 4, "[x, y, width, height] from 0 to 1");
      p.viewport = {v[0], v[1], v[2], v[3]};
    }
    if (auto it = j.find("cullingMask"); it != j.end()) p.cullingMask = loadLayerMask(*it, c.at("cullingMask"));
    if (auto it = j.find("clear"); it != j.end()) {
      std::string s = it->is_string() ? it->get<std::string>() : "";
      if (s == "color") p.clear = CameraClear::Color;
      else if (s == "depth") p.clear = CameraClear::DepthOnly;
      else if (s == "nothing") p.clear = CameraClear::Nothing;
      else c.at("clear").fail("color, depth or nothing");
    }
    opt(j, "background", p.background, c);
    opt(j, "depth", p.depth, c);
    opt(j, "target", p.targetImage, c);
    if (p.nearClip <= 0 || p.farClip <= p.nearClip) c.fail("near > 0 and far > near");
  });
}

void installRenderSystem(Runtime& runtime) {
  runtime.addSystemFactory([](Scene& s) { return std::make_unique<RenderSystem>(s); });
}

}  // namespace eng
