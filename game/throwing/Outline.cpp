/*
 * Adds a mask and a fill material to the mesh renderers of an object and its children and switches
 * that pair between three looks. created gathers the renderers, makes the materials and prepares
 * the smoothed normals; enabled and disabled then put the pair on and take it off. Changes of
 * look, mode, colour or width through the methods mostly just set needsUpdate_, and the next tick
 * picks a look by grabnum and passes its colour and width to apply.
 */
#include "game/throwing/Outline.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshField.h"
#include "engine/render/RenderSystem.h"

namespace game {
namespace {

// The renderer's depth-compare codes.
constexpr float kAlways = 8;
constexpr float kLessEqual = 4;
constexpr float kGreater = 5;

// What each outline mode draws: the depth tests of the mask and of the fill, and whether the
// look's width is used (a silhouette alone has no outline band).
struct ModeSettings {
  float maskZTest;
  float fillZTest;
  bool usesWidth;
};
// The rows must stay in the order of Outline::Mode, because apply uses the enum's value as the
// index: SilhouetteOnly is 4 and takes the last row.
constexpr std::array<ModeSettings, 5> kModes = {{
    {kAlways, kAlways, true},        // OutlineAll
    {kAlways, kLessEqual, true},     // OutlineVisible
    {kAlways, kGreater, true},       // OutlineHidden
    {kLessEqual, kAlways, true},     // OutlineAndSilhouette
    {kLessEqual, kGreater, false},   // SilhouetteOnly
}};

std::shared_ptr<eng::Material> instanceOf(eng::RenderSystem& render, const char* path) {
  std::shared_ptr<eng::Material> m = render.material(path);
  if (!m) throw std::runtime_error(std::string("the outline needs the material ") + path);
  return m->instance();
}

// Goes by name because created calls this before its own mask_ and fill_ exist, so there are no
// pointers to compare with.
bool isOutlineCopy(const eng::Material& m) {
  return m.name() == "OutlineMask (Instance)" || m.name() == "OutlineFill (Instance)";
}

}  // namespace

void Outline::reflect(eng::ClassBuilder<Outline>& c) {
  c.enumField("outlineMode", &Outline::outlineMode,
              {"OutlineAll", "OutlineVisible", "OutlineHidden", "OutlineAndSilhouette", "SilhouetteOnly"})
      .hint("where the outline shows: everywhere, where the object is seen, where it is hidden; or with the "
            "object's silhouette, or the silhouette alone");
  ENG_FIELD(c, outlineColor).hint("the colour of the normal look");
  ENG_FIELD(c, outlineChangedColor).hint("the colour of the target look");
  ENG_FIELD(c, outlineWidth).hint("the width of the normal look");
  ENG_FIELD(c, precomputeOutline).hint("the smoothed normals come from bakeKeys/bakeValues");
  ENG_FIELD(c, bakeKeys).hint("the meshes whose smoothed normals are baked");
  ENG_FIELD(c, bakeValues).hint("one list of smoothed normals per mesh of bakeKeys");
  ENG_FIELD(c, grabnum).hint("the look to apply: 0 normal, 1 grabbed, 2 target");
  ENG_FIELD(c, changedgrabnum).hint("the look a grab switches to");
  ENG_OP(c, changewidth);
  ENG_OP(c, backwidth);
  ENG_OP(c, UpdateMaterialProperties);
  ENG_OP(c, OutUpdateMaterialProperties);
  ENG_OP(c, TeacherOutUpdateMaterialProperties);
}

// Leftover copies go first, then the own pair is made; loadSmoothNormals comes after the loop
// because it finds the meshes through renderers_. Setting needsUpdate_ makes the first tick apply
// a look.
void Outline::created() {
  renderers_.clear();
  for (eng::MeshRenderer* r : object().partsInChildren<eng::MeshRenderer>()) {
    // A copy of an outlined object brings the original's outline materials along: they are not ours.
    std::erase_if(r->materials, [](const std::shared_ptr<eng::Material>& m) { return m && isOutlineCopy(*m); });
    renderers_.emplace_back(*r);
  }
  auto* render = scene().system<eng::RenderSystem>();
  if (!render) throw std::runtime_error("the outline needs the scene's render system");
  mask_ = instanceOf(*render, kMaskMaterial);
  fill_ = instanceOf(*render, kFillMaterial);
  loadSmoothNormals();
  needsUpdate_ = true;
}

void Outline::enabled() {
  if (!mask_ || !fill_) return;
  for (const auto& r : renderers_)
    if (eng::MeshRenderer* renderer = r.get()) {
      // A renderer without materials draws with the scene's default look; it keeps it.
      if (renderer->materials.empty()) renderer->addMaterial(nullptr);
      renderer->addMaterial(mask_);
      renderer->addMaterial(fill_);
    }
}

void Outline::disabled() {
  for (const auto& r : renderers_)
    if (eng::MeshRenderer* renderer = r.get()) {
      renderer->removeMaterial(mask_.get());
      renderer->removeMaterial(fill_.get());
    }
}

// The pair must come off the renderers before the resets, since disabled identifies both materials
// by their pointers.
void Outline::destroyed() {
  disabled();
  mask_.reset();
  fill_.reset();
}

// grabnum is a float compared exactly: a value such as 1.5 or 3 uses up the request and leaves the
// materials as they were.
void Outline::tick() {
  if (!needsUpdate_) return;
  needsUpdate_ = false;
  if (grabnum == 0) UpdateMaterialProperties();
  else if (grabnum == 1) OutUpdateMaterialProperties();
  else if (grabnum == 2) TeacherOutUpdateMaterialProperties();
}

// With the default changedgrabnum of 1 the next tick gives white at width 10; with 2 it gives
// outlineChangedColor at width 15.
void Outline::changewidth() {
  grabnum = changedgrabnum;
  needsUpdate_ = true;
}

void Outline::backwidth() {
  grabnum = 0;
  needsUpdate_ = true;
}

void Outline::UpdateMaterialProperties() { apply(outlineColor, outlineWidth); }

void Outline::OutUpdateMaterialProperties() {
  apply(eng::ColorRGBA::white(), kGrabbedWidth);
  log("changed");
}

void Outline::TeacherOutUpdateMaterialProperties() { apply(outlineChangedColor, kTargetWidth); }

void Outline::apply(eng::ColorRGBA color, float width) {
  // An outline whose object never became active has no materials to change.
  if (!mask_ || !fill_) return;
  fill_->setColor("_OutlineColor", color);
  // For SilhouetteOnly the mask tests with 4, the fill with 5, and the width becomes 0 whatever
  // the look asked for. at() throws for a mode outside the table.
  const ModeSettings& m = kModes.at(static_cast<std::size_t>(outlineMode));
  mask_->setFloat("_ZTest", m.maskZTest);
  fill_->setFloat("_ZTest", m.fillZTest);
  fill_->setFloat("_OutlineWidth", m.usesWidth ? width : 0);
}

// Assigning the public field alone does not reach the materials until something calls apply again;
// the setters request that.
void Outline::setOutlineMode(Mode m) {
  outlineMode = m;
  needsUpdate_ = true;
}

void Outline::setOutlineColor(eng::ColorRGBA c) {
  outlineColor = c;
  needsUpdate_ = true;
}

void Outline::setOutlineWidth(float w) {
  outlineWidth = w;
  needsUpdate_ = true;
}

// Two renderers sharing one mesh yield a single entry, in the order the renderers were found;
// renderers that are gone are skipped.
std::vector<std::shared_ptr<eng::Mesh>> Outline::meshesOfRenderers() const {
  std::vector<std::shared_ptr<eng::Mesh>> out;
  auto* render = scene().system<eng::RenderSystem>();
  if (!render) return out;
  for (const auto& r : renderers_) {
    const eng::MeshRenderer* renderer = r.get();
    if (!renderer) continue;
    std::shared_ptr<eng::Mesh> mesh = render->mesh(renderer->mesh);
    if (mesh && std::find(out.begin(), out.end(), mesh) == out.end()) out.push_back(std::move(mesh));
  }
  return out;
}

void Outline::bake() {
  bakeKeys.clear();
  bakeValues.clear();
  for (auto& mesh : meshesOfRenderers()) {
    // The normals are pushed before the key because the next line moves the mesh pointer away;
    // both lists stay matched by index.
    bakeValues.push_back(eng::smoothedNormals(*mesh));
    bakeKeys.push_back(std::move(mesh));
  }
}

void Outline::loadSmoothNormals() {
  // Only lists of different lengths trigger a bake; two empty lists count as equal, and the meshes
  // are then computed one by one below.
  if (precomputeOutline && bakeKeys.size() != bakeValues.size()) bake();
  // The engine's meshes are all plain meshes (there are no skinned ones whose channel would be
  // cleared instead).
  MeshSet& registered = scene().shared<MeshSet>();
  for (const auto& mesh : meshesOfRenderers()) {
    // insert reports false when another outline of the scene has already prepared this mesh, so
    // the shared normals are written once.
    if (!registered.insert(mesh).second) continue;
    auto key = std::find(bakeKeys.begin(), bakeKeys.end(), mesh);
    const auto i = static_cast<std::size_t>(key - bakeKeys.begin());
    // Baked normals are used only with exactly one per vertex: 20 normals for a mesh of 24
    // vertices are passed over and computed afresh.
    if (precomputeOutline && key != bakeKeys.end() && i < bakeValues.size() &&
        bakeValues[i].size() == mesh->vertexCount()) {
      mesh->uv[eng::Mesh::kSmoothNormalChannel] = bakeValues[i];
      mesh->markChanged();
    } else {
      eng::storeSmoothedNormals(*mesh);
    }
  }
}

}  // namespace game
