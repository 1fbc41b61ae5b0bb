#pragma once
// The render system of a scene: its mesh library (the built-in shapes by name, and meshes made
// by code), its materials loaded by resource path ("Materials/OutlineMask", found through the
// catalogue only), its render settings (ambient light, fog, named images) and, while the window
// front end draws a frame, the Graphics that draws it.
//
// Scene settings read here ("settings" of the scene file):
//   "render": { "ambient": "#8c96a8",
//               "fog": { "color": "#a0b0c0", "start": 30, "end": 120 },
//               "images": { "Minimap": [256, 256] } }
//   "gravity": [0, -9.81, 0]   (particles fall with it)
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/SceneSystem.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PartList.h"

namespace eng {

// The shaders of the see-through passes (the renderer's own; no material file names them).
inline constexpr std::string_view kSeeThroughMaskShader = "SeeThroughMask";
inline constexpr std::string_view kSeeThroughFillShader = "SeeThroughFill";

class Catalogue;
class Graphics;
class Registry;
class MeshRenderer;
class LinePath;
class ViewCamera;

struct RenderSettings {
  ColorRGBA ambient{0.55f, 0.58f, 0.64f, 1};
  bool fog = false;
  ColorRGBA fogColor{0.62f, 0.70f, 0.78f, 1};
  float fogStart = 30;
  float fogEnd = 120;
  Vec3 gravity{0, -9.81f, 0};
  // Sizes of named images (render targets); others are made at the screen's size.
  std::map<std::string, std::pair<int, int>, std::less<>> images;
};

class RenderSystem : public SceneSystem {
 public:
  // Materials are read through the registry from the catalogue's resources.
  RenderSystem(Scene& scene, Registry& registry, const Catalogue& catalogue)
      : SceneSystem(scene), registry_(&registry), catalogue_(&catalogue) {}

  // Reads the scene's render settings. Throws ContentError for malformed ones.
  void prepare() override;
  const RenderSettings& settings() const { return settings_; }

  // A mesh by name: a built-in shape (made on first use) or one added by code; null if unknown.
  std::shared_ptr<Mesh> mesh(std::string_view name);
  // The same shape at a level of detail (Mesh.h; a mesh added by code has only its own).
  std::shared_ptr<Mesh> mesh(std::string_view name, int detail);
  void addMesh(std::shared_ptr<Mesh> mesh);

  // The material of a resource path, loaded once per scene; null when the catalogue has no such
  // resource. Throws ContentError for a malformed file.
  std::shared_ptr<Material> material(std::string_view resourcePath);
  // What renderers without materials draw with: Lit, white.
  const std::shared_ptr<Material>& defaultMaterial();
  // What the renderers under a SeeThrough draw with once more (DrawList.h).
  const std::shared_ptr<Material>& seeThroughMask();
  const std::shared_ptr<Material>& seeThroughFill();

  // The active renderers, lines and cameras (parts report when their object becomes active or
  // inactive, or goes), in no particular order.
  void track(MeshRenderer& r, bool active);
  void track(LinePath& l, bool active);
  void track(ViewCamera& c, bool active);
  const std::vector<MeshRenderer*>& renderers() const { return renderers_.items(); }
  const std::vector<LinePath*>& lines() const { return lines_.items(); }
  // In the order they became active.
  const std::vector<ViewCamera*>& cameras() const { return cameras_; }

  // Set by the window front end while it draws this scene.
  Graphics* graphics() const { return graphics_; }
  void setGraphics(Graphics* g) { graphics_ = g; }

 private:
  Registry* registry_;
  const Catalogue* catalogue_;
  RenderSettings settings_;
  // A shape at each of its levels of detail (made when first asked for).
  struct Details {
    std::array<std::shared_ptr<Mesh>, 3> levels;
    int count = 1;
  };
  std::map<std::string, Details, std::less<>> meshes_;
  std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
  std::shared_ptr<Material> default_;
  std::shared_ptr<Material> seeThroughMask_, seeThroughFill_;
  Graphics* graphics_ = nullptr;
  PartList<MeshRenderer> renderers_;
  PartList<LinePath> lines_;
  std::vector<ViewCamera*> cameras_;
};

// Loads a material resource for a scene without caching (used when a scene has no render
// system); null when the catalogue has no such resource.
std::shared_ptr<Material> loadMaterialResource(Scene& scene, Registry& registry, const Catalogue& catalogue,
                                               std::string_view resourcePath);

}  // namespace eng
