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
  auto& steps = warming.steps;
  if (!ui->ready()) {
    steps.push_back({WarmStep::Kind::Fonts});
    steps.push_back({WarmStep::Kind::UiObjects});
  }
  auto* render = next.system<RenderSystem>();
  if (!render) return;

  // What the renderers ask for: meshes and the outline passes' depth tests.
  std::vector<std::string> meshNames;
  std::vector<float> zTests{kDefaultZTest};
  next.forEachObjectAndTemplate([&](SceneObject& o) {
    for (const MeshRenderer* r : o.partsOf<MeshRenderer>()) {
      if (std::find(meshNames.begin(), meshNames.end(), r->mesh) == meshNames.end()) meshNames.push_back(r->mesh);
      for (const auto& m : r->materials) {
        if (!m) continue;
        const float z = m->getFloat("_ZTest", kDefaultZTest);
        if (std::find(zTests.begin(), zTests.end(), z) == zTests.end()) zTests.push_back(z);
      }
    }
  });
  for (const std::string& name : meshNames)
    for (int level = 0; level < builtInMeshDetails(name); ++level) steps.push_back({WarmStep::Kind::Mesh, name, level});

  // The lights it shows as it starts, and all it has (lights that come on later).
  std::vector<LightCounts> lightSets{countsOf(gatherLights(next, render->settings(), false))};
  if (const LightCounts every = countsOf(gatherLights(next, render->settings(), true)); every != lightSets.front())
    lightSets.push_back(every);
  for (const char* shader : kLitShaders)
    for (const LightCounts& l : lightSets) steps.push_back({WarmStep::Kind::Draw, shader, 0, l, kDefaultZTest});
  for (const char* shader : kUnlitShaders)
    for (float z : zTests) steps.push_back({WarmStep::Kind::Draw, shader, 0, LightCounts{}, z});
  for (const char* shader : kPassShaders) steps.push_back({WarmStep::Kind::Program, shader});
  // What is ready already costs nothing: only what this renderer has not built yet is left.
  std::erase_if(steps, [&](const WarmStep& s) {
    if (s.kind == WarmStep::Kind::Program) return programs.contains(s.name);
    if (s.kind != WarmStep::Kind::Draw) return false;
    return std::find(warmDraws.begin(), warmDraws.end(), WarmDraw{s.name, s.lights, s.zTest}) != warmDraws.end();
  });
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

bool Renderer::warmUp(Scene& next, double budgetSeconds) {
  Impl& I = *impl_;
  if (I.warming.scene != &next || I.warming.sceneName != next.name()) I.planWarmUp(next);
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(budgetSeconds));
  // At least one step a call, however small the budget.
  do {
    if (I.warming.next >= I.warming.steps.size()) break;
    I.runWarmStep(next, I.warming.steps[I.warming.next++]);
  } while (Clock::now() < end);
  return I.warming.next >= I.warming.steps.size();
}

}  // namespace eng::gl
