#pragma once
// Outline: the outline highlight around every renderer of an object and its children, in one of
// three looks (normal, grabbed, target). Two materials of its own, copies of "Materials/OutlineMask"
// and "Materials/OutlineFill", draw it: the mask keeps the object's silhouette free, the fill
// draws the mesh pushed out along the smoothed normals of texture channel 3. The looks set the
// fill's colour and width and, by the outline mode, the depth tests of both.
#include <memory>
#include <set>
#include <vector>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderParts.h"

namespace game {

class Outline final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<Outline>& c);

  enum class Mode { OutlineAll, OutlineVisible, OutlineHidden, OutlineAndSilhouette, SilhouetteOnly };

  static constexpr const char* kMaskMaterial = "Materials/OutlineMask";
  static constexpr const char* kFillMaterial = "Materials/OutlineFill";
  static constexpr float kGrabbedWidth = 10;
  static constexpr float kTargetWidth = 15;

  // Meshes whose smoothed normals are in place: shared by every outline of the scene, so each
  // mesh is prepared once.
  using MeshSet = std::set<std::weak_ptr<eng::Mesh>, std::owner_less<std::weak_ptr<eng::Mesh>>>;

  Mode outlineMode = Mode::OutlineAll;
  eng::ColorRGBA outlineColor = eng::ColorRGBA::white();
  eng::ColorRGBA outlineChangedColor = eng::ColorRGBA::white();
  float outlineWidth = 4;
  bool precomputeOutline = false;
  std::vector<std::shared_ptr<eng::Mesh>> bakeKeys;
  std::vector<std::vector<eng::Vec3>> bakeValues;
  float grabnum = 0;
  float changedgrabnum = 1;

  void created() override;
  void enabled() override;
  void disabled() override;
  void tick() override;
  void destroyed() override;

  // A grab switches to the look of changedgrabnum, the release back to normal, from the next frame.
  void changewidth();
  void backwidth();
  // The three looks, applied at once.
  void UpdateMaterialProperties();
  void OutUpdateMaterialProperties();
  void TeacherOutUpdateMaterialProperties();

  // Each of these applies the look again in the next frame.
  void setOutlineMode(Mode m);
  void setOutlineColor(eng::ColorRGBA c);
  void setOutlineWidth(float w);

  // Fills bakeKeys/bakeValues with the smoothed normals of the object's meshes (what a build
  // step does for objects that precompute their outline).
  void bake();

  const std::vector<eng::Ref<eng::MeshRenderer>>& renderers() const { return renderers_; }
  const std::shared_ptr<eng::Material>& outlineMaskMaterial() const { return mask_; }
  const std::shared_ptr<eng::Material>& outlineFillMaterial() const { return fill_; }
  bool needsUpdate() const { return needsUpdate_; }

 private:
  void apply(eng::ColorRGBA color, float width);
  void loadSmoothNormals();
  std::vector<std::shared_ptr<eng::Mesh>> meshesOfRenderers() const;

  std::vector<eng::Ref<eng::MeshRenderer>> renderers_;
  std::shared_ptr<eng::Material> mask_;
  std::shared_ptr<eng::Material> fill_;
  bool needsUpdate_ = false;
};

}  // namespace game
