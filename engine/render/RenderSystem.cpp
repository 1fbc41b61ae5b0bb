/*
 * Reads a scene's render settings and hands out its meshes and materials, making built-in shapes
 * and loading materials at the first request and keeping them for later callers. prepare() writes
 * over the defaults in RenderSettings, so a key the scene leaves out keeps its default. Parts
 * report through track(), and the lists hold plain pointers, so a part must report itself inactive
 * before it is destroyed.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/content/Catalogue.h"
#include "engine/content/FieldCodec.h"
#include "engine/content/Registry.h"
#include "engine/content/SceneSettings.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderParts.h"
#include "engine/render/ViewCamera.h"

namespace eng {

std::shared_ptr<Material> loadMaterialResource(Scene& scene, Registry& registry, const Catalogue& catalogue,
                                               std::string_view path) {
  const std::filesystem::path* file = catalogue.resource(path);
  if (!file) return nullptr;
  json doc = readJsonFile(*file);
  LoadContext c(scene, registry, catalogue, file->generic_string(), nullptr, {});
  // "Materials/OutlineMask" gives "OutlineMask". Without a slash rfind returns npos, and npos + 1
  // wraps to 0, so the whole path becomes the name.
  std::string name(path.substr(path.rfind('/') + 1));
  return materialFromJson(std::move(name), doc, c);
}

namespace {
// The side of the largest render-target image a scene may ask for.
constexpr std::uint64_t kMaxImageSide = 8192;
}  // namespace

void RenderSystem::prepare() {
  const json& all = sceneSettings(scene());
  const LoadContext base =
      LoadContext(scene(), *registry_, *catalogue_, scene().sourceFile(), nullptr, {}).at("settings");
  if (auto g = all.find("gravity"); g != all.end()) FieldCodec<Vec3>::load(settings_.gravity, *g, base.at("gravity"));
  auto r = all.find("render");
  if (r == all.end()) return;
  LoadContext c = base.at("render");
  if (!r->is_object()) c.fail("an object with ambient, fog, images");
  expectKeys(*r, c, {"ambient", "fog", "images"});
  if (auto a = r->find("ambient"); a != r->end()) loadColor(settings_.ambient, *a, c.at("ambient"));
  if (auto f = r->find("fog"); f != r->end()) {
    LoadContext fc = c.at("fog");
    if (!f->is_object()) fc.fail("an object with color, start, end");
    expectKeys(*f, fc, {"color", "start", "end"});
    // The object's presence alone turns fog on; start and end then stay at 30 and 120 unless
    // given.
    settings_.fog = true;
    if (auto it = f->find("color"); it != f->end()) loadColor(settings_.fogColor, *it, fc.at("color"));
    if (auto it = f->find("start"); it != f->end()) FieldCodec<float>::load(settings_.fogStart, *it, fc.at("start"));
    if (auto it = f->find("end"); it != f->end()) FieldCodec<float>::load(settings_.fogEnd, *it, fc.at("end"));
  }
  if (auto im = r->find("images"); im != r->end()) {
    LoadContext ic = c.at("images");
    if (!im->is_object()) ic.fail("an object of image sizes");
    for (auto& item : im->items()) {
      const std::string& name = item.key();
      const json& size = item.value();
      // Call it only once size is known to be an array of two, since indexing a const array past
      // its end is undefined. Negative and fractional numbers are refused, and the range is
      // checked in 64 bits before narrowing to int.
      auto pixels = [&](std::size_t i) {
        const bool fits = size[i].is_number_unsigned() && size[i].get<std::uint64_t>() >= 1 &&
                          size[i].get<std::uint64_t>() <= kMaxImageSide;
        if (!fits) ic.at(name).at(i).fail("a number of pixels from 1 to " + std::to_string(kMaxImageSide));
        return static_cast<int>(size[i].get<std::uint64_t>());
      };
      if (!size.is_array() || size.size() != 2) ic.at(name).fail("[width, height] in pixels");
      settings_.images[name] = {pixels(0), pixels(1)};
    }
  }
}

void RenderSystem::track(MeshRenderer& r, bool active) { renderers_.set(r, active); }
void RenderSystem::track(LinePath& l, bool active) { lines_.set(l, active); }

void RenderSystem::track(ViewCamera& c, bool active) {
  // Removing first keeps a camera from being listed twice. One that reports active again moves to
  // the end, which matters to mainCamera(), where the earlier camera wins.
  std::erase(cameras_, &c);
  if (active) cameras_.push_back(&c);
}

std::shared_ptr<Mesh> RenderSystem::mesh(std::string_view name) { return mesh(name, 0); }

std::shared_ptr<Mesh> RenderSystem::mesh(std::string_view name, int detail) {
  // The map is asked first, so a mesh added under a built-in name takes that shape's place.
  auto it = meshes_.find(name);
  if (it == meshes_.end()) {
    if (!isBuiltInMesh(name)) return nullptr;
    Details d;
    d.count = builtInMeshDetails(name);
    it = meshes_.emplace(std::string(name), std::move(d)).first;
  }
  Details& d = it->second;
  // With a count of 3, detail 5 gives level 2 and -1 gives 0. The count must stay from 1 to 3, the
  // size of levels. An added mesh has count 1, so it is found at level 0 whatever the detail.
  const auto level = static_cast<std::size_t>(std::clamp(detail, 0, d.count - 1));
  if (!d.levels[level]) d.levels[level] = std::make_shared<Mesh>(makeBuiltInMesh(name, static_cast<int>(level)));
  return d.levels[level];
}

void RenderSystem::addMesh(std::shared_ptr<Mesh> m) {
  // Copied before m is moved from. Replacing an entry drops all its levels, but holders of the old
  // mesh keep it alive.
  std::string name = m->name;
  Details d;
  d.levels[0] = std::move(m);
  meshes_.insert_or_assign(std::move(name), std::move(d));
}

std::shared_ptr<Material> RenderSystem::material(std::string_view path) {
  if (auto it = materials_.find(path); it != materials_.end()) return it->second;
  auto m = loadMaterialResource(scene(), *registry_, *catalogue_, path);
  // A missing resource is not remembered, so the next call asks the catalogue again.
  if (m) materials_.emplace(std::string(path), m);
  return m;
}

const std::shared_ptr<Material>& RenderSystem::defaultMaterial() {
  if (!default_) default_ = std::make_shared<Material>("Default", "Lit");
  return default_;
}

const std::shared_ptr<Material>& RenderSystem::seeThroughMask() {
  if (!seeThroughMask_) seeThroughMask_ = std::make_shared<Material>("SeeThrough Mask", std::string(kSeeThroughMaskShader));
  return seeThroughMask_;
}

const std::shared_ptr<Material>& RenderSystem::seeThroughFill() {
  if (!seeThroughFill_) seeThroughFill_ = std::make_shared<Material>("SeeThrough Fill", std::string(kSeeThroughFillShader));
  return seeThroughFill_;
}

}  // namespace eng
