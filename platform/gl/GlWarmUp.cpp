// Making a scene's drawing ready before it shows: the UI's fonts and GL objects (once), the
// meshes its renderers may draw (its templates' too, at every level of detail) on the GPU, every
// shader it may draw with built for the lights it has and may come to have, and each drawn once
// into a single pixel with the render state it draws with, since drivers (software ones above
// all) finish a program only at its first draw. The steps are plain data, looked up in the
// scene each time they run, and run until the call's time is up.
#include <algorithm>
#include <chrono>

#include "engine/core/Scene.h"
#include "engine/render/RenderParts.h"
#include "engine/render/RenderSystem.h"
#include "platform/gl/GlRendererImpl.h"

namespace eng::gl {
namespace {

// The shaders a mesh batch may draw with, besides the lit ones (each lit shader is warmed for the
// scene's sets of lights).
constexpr const char* kLitShaders[] = {"Lit", "Transparent"};
constexpr const char* kUnlitShaders[] = {"Unlit", "OutlineMask", "OutlineFill", "Silhouette"};
// Programs with no batch of their own: drawn by the renderer's own passes.
constexpr const char* kPassShaders[] = {"Particle", "Line", "Copy", "EdgeOutline"};
// "_ZTest" of a material that names none (Material::getFloat's fallback in drawBatch).
constexpr float kDefaultZTest = 4;

using Clock = std::chrono::steady_clock;

}  // namespace

void Renderer::Impl::planWarmUp(Scene& next) {
  warming = {};
  warming.scene = &next;
  warming.sceneName = next.name();
  meshes.dropUnused();
  std::vector<WarmStep> soon, later;  // what the scene shows as it starts, what it may show after
  if (!ui->ready()) {
    soon.push_back({WarmStep::Kind::Fonts});
    soon.push_back({WarmStep::Kind::UiObjects});
  }
  auto* render = next.system<RenderSystem>();
  if (render) {
    // What the renderers ask for: meshes, and shaders with the depth tests of their materials
    // (a renderer without materials draws with the default Lit).
    struct Use {
      std::string shader;
      float zTest;
      bool operator==(const Use&) const = default;
    };
    std::vector<std::string> shownMeshes, otherMeshes;
    std::vector<Use> shownUses, otherUses;
    bool seeThroughShown = false;  // a renderer under a SeeThrough draws its two passes too
    auto note = [](auto& list, const auto& item) {
      if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    };
    next.forEachObjectAndTemplate([&](SceneObject& o) {
      const bool shown = !o.isTemplate() && o.activeInHierarchy();
      const bool seeThrough = seeThroughOf(o) != nullptr;
      for (const MeshRenderer* r : o.partsOf<MeshRenderer>()) {
        if (seeThrough) seeThroughShown = seeThroughShown || shown;
        note(shown && r->visible ? shownMeshes : otherMeshes, r->mesh);
        if (r->materials.empty()) note(shown ? shownUses : otherUses, Use{"Lit", kDefaultZTest});
        for (const auto& m : r->materials)
          note(shown ? shownUses : otherUses, m ? Use{m->shader(), m->getFloat("_ZTest", kDefaultZTest)} : Use{"Lit", kDefaultZTest});
      }
    });
    for (const std::string& name : shownMeshes)
      for (int level = 0; level < builtInMeshDetails(name); ++level) soon.push_back({WarmStep::Kind::Mesh, name, level});
    for (const std::string& name : otherMeshes)
      for (int level = 0; level < builtInMeshDetails(name); ++level) later.push_back({WarmStep::Kind::Mesh, name, level});

    // The lights it shows as it starts, and all it has (lights that come on later).
    const LightCounts starting = countsOf(gatherLights(next, render->settings(), false));
    const LightCounts every = countsOf(gatherLights(next, render->settings(), true));
    auto shownWith = [&](std::string_view shader, float z) {
      return std::find(shownUses.begin(), shownUses.end(), Use{std::string(shader), z}) != shownUses.end();
    };
    for (const char* shader : kLitShaders) {
      (shownWith(shader, kDefaultZTest) ? soon : later).push_back({WarmStep::Kind::Draw, shader, 0, starting, kDefaultZTest});
      if (every != starting) later.push_back({WarmStep::Kind::Draw, shader, 0, every, kDefaultZTest});
    }
    std::vector<float> zTests{kDefaultZTest};
    for (const Use& u : shownUses) note(zTests, u.zTest);
    for (const Use& u : otherUses) note(zTests, u.zTest);
    for (const char* shader : kUnlitShaders)
      for (float z : zTests) (shownWith(shader, z) ? soon : later).push_back({WarmStep::Kind::Draw, shader, 0, LightCounts{}, z});
    for (std::string_view shader : {kSeeThroughMaskShader, kSeeThroughFillShader})
      (seeThroughShown ? soon : later).push_back({WarmStep::Kind::Draw, std::string(shader), 0, LightCounts{}, kDefaultZTest});
  }
  for (const char* shader : kPassShaders) later.push_back({WarmStep::Kind::Program, shader});
  // What is ready already costs nothing: only what this renderer has not built yet is left.
  auto done = [&](const WarmStep& s) {
    if (s.kind == WarmStep::Kind::Program) return programs.contains(s.name);
    if (s.kind != WarmStep::Kind::Draw) return false;
    return std::find(warmDraws.begin(), warmDraws.end(), WarmDraw{s.name, s.lights, s.zTest}) != warmDraws.end();
  };
  std::erase_if(soon, done);
  std::erase_if(later, done);
  warming.toShow = soon.size();
  warming.steps = std::move(soon);
  warming.steps.insert(warming.steps.end(), later.begin(), later.end());
}

void Renderer::Impl::runWarmStep(Scene& next, const WarmStep& step) {
  auto* render = next.system<RenderSystem>();
  switch (step.kind) {
    case WarmStep::Kind::Fonts: ui->buildFonts(); return;
    case WarmStep::Kind::UiObjects: ui->createDeviceObjects(); return;
    case WarmStep::Kind::Program: program(step.name); return;
    case WarmStep::Kind::Mesh:
      if (render)
        if (auto mesh = render->mesh(step.name, step.level); mesh && !mesh->indices.empty()) meshes.get(mesh);
      return;
    case WarmStep::Kind::Draw: {
      if (!render) return;
      // One box in front of a camera at the origin, into one pixel of the screen's framebuffer,
      // with the state and program the batch would draw with; the frame's clear wipes it.
      Material material("Warm-up", step.name);
      material.setFloat("_ZTest", step.zTest);
      Batch batch;
      batch.shader = step.name;
      batch.queue = shaderQueue(step.name);
      batch.material = &material;
      batch.mesh = render->mesh("box");
      Mat4 model = Mat4::translation({0, 0, 3});
      batch.instances.push_back({model.m, ColorRGBA::white()});
      lights = {};
      lights.directional = step.lights.directional;
      lights.points = step.lights.points;
      lights.spots = step.lights.spots;
      lights.fog = step.lights.fog;
      instanceBuffer.upload(batch.instances.data(), sizeof(InstanceData));
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glEnable(GL_SCISSOR_TEST);
      glViewport(0, 0, 1, 1);
      glScissor(0, 0, 1, 1);
      glFrontFace(GL_CW);
      drawBatch(batch, 0, CameraLens{}, Rect{0, 0, 1, 1}, 1);
      glDisable(GL_STENCIL_TEST);
      glDisable(GL_BLEND);
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      glDepthMask(GL_TRUE);
      warmDraws.push_back({step.name, step.lights, step.zTest});
      return;
    }
  }
}

bool Renderer::warmUp(Scene& next, double budgetSeconds, WarmUp scope) {
  Impl& I = *impl_;
  if (I.warming.scene != &next || I.warming.sceneName != next.name()) I.planWarmUp(next);
  const std::size_t goal = scope == WarmUp::ToShow ? I.warming.toShow : I.warming.steps.size();
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(budgetSeconds));
  // At least one step a call, however small the budget.
  while (I.warming.next < goal) {
    I.runWarmStep(next, I.warming.steps[I.warming.next++]);
    if (Clock::now() >= end) break;
  }
  return I.warming.next >= goal;
}

}  // namespace eng::gl
