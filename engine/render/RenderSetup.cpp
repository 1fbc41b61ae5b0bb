// Scene-file loaders of the render parts.
#include "engine/render/RenderSetup.h"

#include <algorithm>

#include "engine/content/Catalogue.h"
#include "engine/content/LayerMaskField.h"
#include "engine/content/Registry.h"
#include "engine/core/Scene.h"
#include "engine/render/MaterialField.h"
#include "engine/render/RenderParts.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ViewCamera.h"

namespace eng {

std::shared_ptr<Material> loadMaterialValue(const json& j, const LoadContext& c) {
  // Null is a valid value meaning no material, so it returns before the type checks; a path that
  // finds nothing fails instead.
  if (j.is_null()) return nullptr;
  // Inline materials all get the name "Material", and since dumps write only the name, their
  // shader and properties do not appear there.
  if (j.is_object()) return materialFromJson("Material", j, c);
  // fail() must not return here: reading a non-string as a string below would throw the JSON
  // library's own error, without this message.
  if (!j.is_string()) c.fail("a material: a resource path such as \"Materials/Name\", or an inline material");
  std::string path = j.get<std::string>();
  auto* rs = c.scene().system<RenderSystem>();
  // A scene with a RenderSystem asks it for the material; one without loads the resource directly,
  // so paths still resolve and a wrong one is still reported.
  auto m = rs ? rs->material(path) : loadMaterialResource(c.scene(), c.registry(), c.catalogue(), path);
  if (!m) c.fail("a material resource (there is no \"" + path + "\")");
  return m;
}

void registerRenderParts(Registry& r) {
  // The mesh is kept as a name and checked against the built-in shapes while loading, so a
  // misspelt one fails here and not at drawing time.
  r.addPart<MeshRenderer>()
      .custom(
          "mesh", "mesh name",
          [](MeshRenderer& p, const json& j, const LoadContext& c) {
            // The type is tested first because get<std::string>() throws on other JSON types; the
            // || skips it for them.
            if (!j.is_string() || !isBuiltInMesh(j.get<std::string>())) {
              std::string all;
              // The separator is left out while the text is still empty, giving "box, sphere" with
              // no leading comma.
              for (auto& n : builtInMeshNames()) all += (all.empty() ? "" : ", ") + n;
              c.fail("a mesh: one of " + all);
            }
            p.mesh = j.get<std::string>();
          },
          [](const MeshRenderer& p) { return json(p.mesh); })
      .custom(
          "materials", "list of materials",
          [](MeshRenderer& p, const json& j, const LoadContext& c) {
            if (!j.is_array()) c.fail("a list of materials");
            // The loaded list replaces what the renderer held; without this its entries would land
            // behind the old ones and the look would stay the old first material.
            p.materials.clear();
            // Null entries are dropped, not kept as gaps, so [null, A] makes A the look. A list of
            // nulls alone ends up empty, and the finish step then puts in the default material if
            // the scene has a RenderSystem.
            for (std::size_t i = 0; i < j.size(); ++i)
              if (auto m = loadMaterialValue(j[i], c.at(i))) p.materials.push_back(std::move(m));
          },
          [](const MeshRenderer& p) {
            json out = json::array();
            // Loading drops nulls, but addMaterial() accepts them, so an entry can still be null
            // here; writing it as null keeps the others at their positions.
            for (auto& m : p.materials) out.push_back(m ? json(m->name()) : json(nullptr));
            return out;
          })
      .hint("resource paths (\"Materials/Name\") or inline materials; the first is the look")
      .field("color", &MeshRenderer::color)
      .hint("tints the first material")
      .field("visible", &MeshRenderer::visible)
      .finish([](MeshRenderer& p, const json&, const LoadContext& c) {
        // The look is always the first material, so materials added later draw the mesh again.
        if (p.materials.empty())
          if (auto* rs = c.scene().system<RenderSystem>()) p.materials.push_back(rs->defaultMaterial());
      });

  r.addPart<SeeThrough>()
      .field("color", &SeeThrough::color)
      .hint("the silhouette where something stands in front of its renderers (and its children's), blended by its alpha");

  // "width" and "color" each set both ends of the line from one value. They have no writer because
  // startWidth, endWidth, startColor and endColor are dumped by their own fields.
  r.addPart<LinePath>()
      .custom(
          "points", "list of Vec3",
          [](LinePath& p, const json& j, const LoadContext& c) {
            std::vector<Vec3> pts;
            FieldCodec<std::vector<Vec3>>::load(pts, j, c);
            // The count comes first because setPoints() fills only points that exist: on a new
            // line with none, it would copy nothing. It also shortens a longer line, so loading
            // two points over five leaves two.
            p.setPointCount(static_cast<int>(pts.size()));
            p.setPoints(pts);
          },
          [](const LinePath& p) { return FieldCodec<std::vector<Vec3>>::dump(p.points()); })
      .custom(
          "width", "float",
          [](LinePath& p, const json& j, const LoadContext& c) {
            // Read once into the start and then copied, so a width of 0.3 gives 0.3 at both ends,
            // a ribbon that does not taper.
            FieldCodec<float>::load(p.startWidth, j, c);
            p.endWidth = p.startWidth;
          },
          nullptr)
      .hint("sets startWidth and endWidth")
      .field("startWidth", &LinePath::startWidth)
      .field("endWidth", &LinePath::endWidth)
      .custom(
          "color", "ColorRGBA",
          [](LinePath& p, const json& j, const LoadContext& c) {
            // As with the width, both ends get the same colour, so the line has no gradient.
            loadColor(p.startColor, j, c);
            p.endColor = p.startColor;
          },
          nullptr)
      .hint("sets startColor and endColor")
      .field("startColor", &LinePath::startColor)
      .field("endColor", &LinePath::endColor)
      .field("worldSpace", &LinePath::worldSpace)
      .field("visible", &LinePath::visible);

  // A mask may be given as a number, a list or "allBut", but it is dumped as the number, so layer
  // names do not come back in a dump.
  r.addPart<ViewCamera>()
      .field("enabled", &ViewCamera::enabled)
      .custom(
          "projection", "perspective or orthographic",
          [](ViewCamera& p, const json& j, const LoadContext& c) {
            std::string s = j.is_string() ? j.get<std::string>() : "";
            if (s != "perspective" && s != "orthographic") c.fail("perspective or orthographic");
            // Only the two accepted words get this far, so anything that is not "orthographic" is
            // "perspective".
            p.orthographic = s == "orthographic";
          },
          [](const ViewCamera& p) { return json(p.orthographic ? "orthographic" : "perspective"); })
      .field("fov", &ViewCamera::fieldOfView)
      .hint("vertical, in degrees")
      .field("minAspect", &ViewCamera::minAspect)
      .hint("width / height below which the view keeps its width (its field of view widens); 0: never")
      .field("size", &ViewCamera::orthographicSize)
      .hint("half the orthographic view's height")
      .field("near", &ViewCamera::nearClip)
      .field("far", &ViewCamera::farClip)
      .custom(
          "viewport", "[x, y, width, height]",
          [](ViewCamera& p, const json& j, const LoadContext& c) {
            // The numbers go into a local array first, so a load that throws leaves the viewport
            // as it was. Their order, x, y, width, height, is the one the writer below uses.
            float v[4];
            loadFloats(j, c, v, 4, "[x, y, width, height] from 0 to 1");
            p.viewport = {v[0], v[1], v[2], v[3]};
          },
          [](const ViewCamera& p) { return json::array({p.viewport.x, p.viewport.y, p.viewport.w, p.viewport.h}); })
      .custom(
          "cullingMask", "layer mask",
          [](ViewCamera& p, const json& j, const LoadContext& c) { p.cullingMask = loadLayerMask(j, c); },
          [](const ViewCamera& p) { return json(p.cullingMask); })
      .hint("a number (bits), a list of layer names and numbers, or {\"allBut\": [...]}")
      .enumField("clear", &ViewCamera::clear, {"color", "depth", "nothing"})
      .field("background", &ViewCamera::background)
      .field("depth", &ViewCamera::depth)
      .hint("cameras draw in rising depth")
      .field("target", &ViewCamera::targetImage)
      .hint("a named render-target image of the scene's render settings")
      .field("overInterface", &ViewCamera::overInterface)
      .hint("drawn after the interface, over it, on what the cameras before it drew (their depth kept)")
      .finish([](ViewCamera& p, const json&, const LoadContext& c) {
        // Checked once for the whole camera because the two distances depend on each other: a far
        // of 5 is fine with a near of 0.3 but not with a near of 5. It applies to orthographic
        // cameras too.
        if (p.nearClip <= 0 || p.farClip <= p.nearClip) c.fail("near > 0 and far > near");
      });
}

}  // namespace eng
