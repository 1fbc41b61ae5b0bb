#pragma once
// The drawn parts of scene objects: MeshRenderer (a mesh with a list of materials) and LinePath
// (a line through points with widths and colours).
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Part.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/render/Material.h"
#include "engine/render/PartList.h"

namespace eng {

// Draws a mesh of the scene's mesh library once per material: the first material is the
// object's look, each further material draws the mesh again (the outline adds its mask and
// fill). `color` tints the first material ("_Color" times `color`), so objects that differ only
// in colour share one material. A renderer loaded from a scene file without materials gets the
// scene's default material (Lit, white) as its look; an empty list (or a null entry) draws
// with that default too.
class MeshRenderer : public Part {
 public:
  static constexpr const char* kTypeName = "MeshRenderer";
  using Part::Part;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override;
  void addToDump(nlohmann::ordered_json& entry) const override;
  void activeChanged(bool active) override;
  void removed() override { activeChanged(false); }

  std::string mesh = "box";
  std::vector<std::shared_ptr<Material>> materials;
  ColorRGBA color{1, 1, 1, 1};
  bool visible = true;

  // The first material, or null.
  Material* material() const { return materials.empty() ? nullptr : materials.front().get(); }
  void addMaterial(std::shared_ptr<Material> m) { materials.push_back(std::move(m)); }
  // Removes every use of this material; false if it was not there.
  bool removeMaterial(const Material* m);
  bool hasMaterial(const Material* m) const;

  std::size_t listSlot = kNotListed;  // its place among the scene's active renderers
};

// Shows the renderers of its object and of the object's children where something else stands in
// front of them: a flat silhouette of `color`, blended by its alpha, over whatever hides them,
// once a pixel (a part hidden behind another part of the same object stays hidden). Where they
// are in plain view nothing changes. Walkers behind the castle, the aim marker under a tower.
class SeeThrough : public Part {
 public:
  static constexpr const char* kTypeName = "SeeThrough";
  using Part::Part;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override;

  ColorRGBA color{0, 0, 0, 0.5f};
};

// The SeeThrough on an object or its nearest ancestor that has one; null if none does.
const SeeThrough* seeThroughOf(const SceneObject& o);

// A line through points, drawn as a ribbon facing the camera. The width runs from startWidth
// at the first point to endWidth at the last, the colour from startColor to endColor. Points
// are world positions, or positions in the object's own space when worldSpace is off. Only
// the first pointCount() points are drawn.
class LinePath : public Part {
 public:
  static constexpr const char* kTypeName = "LinePath";
  using Part::Part;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override;
  void activeChanged(bool active) override;
  void removed() override { activeChanged(false); }

  float startWidth = 0.1f;
  float endWidth = 0.1f;
  ColorRGBA startColor{1, 1, 1, 1};
  ColorRGBA endColor{1, 1, 1, 1};
  bool worldSpace = true;
  bool visible = true;

  int pointCount() const { return static_cast<int>(points_.size()); }
  // Keeps the first points, adds zero points at the end.
  void setPointCount(int n);
  // Out-of-range indices read the zero vector and write nothing.
  Vec3 point(int i) const;
  void setPoint(int i, Vec3 p);
  // Sets the first min(pointCount(), points.size()) points.
  void setPoints(std::span<const Vec3> points);
  const std::vector<Vec3>& points() const { return points_; }
  // The drawn points in world space.
  std::vector<Vec3> worldPoints() const;

  std::size_t listSlot = kNotListed;  // its place among the scene's active lines

 private:
  std::vector<Vec3> points_;
};

}  // namespace eng
