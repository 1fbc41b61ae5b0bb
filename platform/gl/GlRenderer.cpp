/*
 * Draws a scene frame by frame with OpenGL. drawFrame stores the frame's scene, target and lights
 * in Impl, where the helpers read them, then draws the enabled cameras, the UI and last the
 * cameras that go over it. A camera whose object has postRender behaviours is drawn into a
 * temporary image, handed from one behaviour to the next and then blitted to its target; other
 * cameras draw straight to theirs. Programs and images are made on first request and cached.
 * Cached objects sit behind unique_ptr, so references to them survive growth of their containers.
 */
#include "platform/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ViewCamera.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/NoticeLabels.h"
#include "engine/ui/UiSystem.h"
#include "platform/gl/GlRendererImpl.h"
#include "platform/gl/GlShaders.h"

namespace eng::gl {
namespace {
// Rounds to the nearest pixel, halves away from zero: 10.5 gives 11, where a plain cast would give
// 10.
int px(float v) { return static_cast<int>(std::lround(v)); }
// Sets the scissor to the same area as the viewport, because glClear ignores the viewport and only
// the scissor confines it.
void setViewport(const Rect& r) {
  glViewport(px(r.x), px(r.y), std::max(px(r.w), 1), std::max(px(r.h), 1));
  glScissor(px(r.x), px(r.y), std::max(px(r.w), 1), std::max(px(r.h), 1));
}
}  // namespace

Renderer::Impl::Impl(Renderer& s, Log& l) : self(s), log(l) {
  const float quad[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
  glGenBuffers(1, &quadBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, quadBuffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
  glGenVertexArrays(1, &particleVao);
  glBindVertexArray(particleVao);
  glEnableVertexAttribArray(kPosition);
  // The pointer call records the buffer bound to GL_ARRAY_BUFFER at that moment, so quadBuffer
  // must still be bound here.
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  for (GLuint a : {kModel0, kTint}) {
    glEnableVertexAttribArray(a);
    // A divisor of 1 advances the attribute once per instance instead of once per corner.
    glVertexAttribDivisor(a, 1);
  }
  glGenVertexArrays(1, &lineVao);
  glBindVertexArray(lineVao);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  // The core profile wants a vertex array bound even for draws that read no attributes, as in
  // blit() and copy().
  glGenVertexArrays(1, &emptyVao);
  glBindVertexArray(0);
  ui = std::make_unique<UiLayer>(log);
}

Renderer::Renderer(Log& log) : impl_(std::make_unique<Impl>(*this, log)) {}

// Deletes only the bare GL names. The images and the mesh cache free theirs when impl_ is
// destroyed after this body, so the context must still be current then.
Renderer::~Renderer() {
  if (!impl_) return;
  glDeleteBuffers(1, &impl_->quadBuffer);
  glDeleteVertexArrays(1, &impl_->particleVao);
  glDeleteVertexArrays(1, &impl_->lineVao);
  glDeleteVertexArrays(1, &impl_->emptyVao);
}

const FrameStats& Renderer::stats() const { return impl_->stats; }
void Renderer::setInstancing(bool on) { impl_->instancing = on; }

// Lit shaders go to litProgram because they also depend on the lights; the others are cached by
// name alone.
Program& Renderer::Impl::program(std::string_view shader) {
  if (isLit(shader)) return litProgram(shader);
  if (auto it = programs.find(shader); it != programs.end()) return *it->second;
  ShaderSource src = shaderSource(shader);
  if (!src.vertex) {
    log.warning("no shader named \"" + std::string(shader) + "\": drawn unlit");
    src = shaderSource("Unlit");
  }
  auto p = std::make_unique<Program>(std::string(shader), src.vertex, src.fragment);
  ++stats.programsBuilt;
  Program& ref = *p;
  programs.emplace(std::string(shader), std::move(p));
  return ref;
}

void Renderer::drawFrame(Scene& scene, const FrameTarget& t) {
  Impl& I = *impl_;
  I.scene = &scene;
  I.render = scene.system<RenderSystem>();
  I.target = t;
  I.stats = {};
  // uploads() is a running total, so the frame's share is a difference: 40 before and 43 after
  // gives 3 meshes uploaded.
  const std::size_t uploadsBefore = I.meshes.uploads();
  I.gameScreen = scene.runtime().screenSize();
  if (I.render) I.render->setGraphics(this);

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // glClear obeys the scissor and the write masks. Whatever the last draw left set is undone
  // first, or part of the framebuffer would keep old contents.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, t.width, t.height);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  std::vector<ViewCamera*> cameras;
  if (I.render) {
    I.lights = gatherLights(scene, I.render->settings(), false);
    // The enabled cameras are picked before any is drawn, so one that a hook enables during the
    // frame waits for the next.
    for (ViewCamera* c : I.render->cameras())
      if (c->enabled) cameras.push_back(c);
    // A stable sort keeps cameras of equal depth in the render system's order: depths 1, 0, 1 draw
    // as second, first, third.
    std::stable_sort(cameras.begin(), cameras.end(), [](ViewCamera* a, ViewCamera* b) { return a->depth < b->depth; });
    for (ViewCamera* c : cameras)
      if (!c->overInterface) I.drawCameraWithEffects(*c);
  }

  // drawGui of every active behaviour, then the canvases and labels on top.
  Gui gui;
  // Runs after the first camera pass and also when the scene has no render system. The hooks get
  // `gui`, which is handed to the UI layer further down.
  scene.forEachObject([&](SceneObject& o) {
    if (!o.activeInHierarchy()) return;
    for (auto& b : o.behaviours())
      if (b->overrides(kHookDrawGui)) scene.dispatch(*b, "drawGui", [&] { b->drawGui(gui); });
  });
  addNoticeLabels(scene.runtime().notices(), I.gameScreen, gui);
  // The last camera may have left an image's framebuffer, a scissor or a stencil test set, so the
  // UI starts from the whole window again.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glViewport(0, 0, t.width, t.height);
  ScreenMapping map;
  map.screenSize = I.gameScreen;
  // Framebuffer pixels per game pixel: a screen area 960 high for a game screen of 1920 gives 0.5.
  map.scale = t.screen.h / I.gameScreen.y;
  // Turns the bottom-left origin into a top-left one: in a framebuffer 1000 high, an area at y 30
  // and 960 high starts 1000 - 990 = 10 pixels from the top.
  map.topLeft = {t.screen.x, static_cast<float>(t.height) - (t.screen.y + t.screen.h)};
  auto* uiSystem = scene.system<UiSystem>();
  if (uiSystem) uiSystem->layout();
  I.ui->draw(uiSystem, scene.runtime().input(), gui, scene.runtime().strings(), t.width, t.height, map);
  I.stats.uiDrawCalls = I.ui->drawCalls();
  // Cameras over the interface, on the picture and depth the others left.
  for (ViewCamera* c : cameras)
    if (c->overInterface) I.drawCameraWithEffects(*c);
  I.stats.meshesUploaded = static_cast<int>(I.meshes.uploads() - uploadsBefore);

  // Temporary images not asked for in this frame go (the screen's size may have changed).
  std::erase_if(I.temporaries, [](const Impl::Temporary& tmp) { return !tmp.usedThisFrame; });
  // Clearing inUse also frees images a hook never released. An image asked for only in frame 5
  // survives that frame's end and is destroyed at the end of frame 6.
  for (auto& tmp : I.temporaries) tmp.inUse = tmp.usedThisFrame = false;
  if (I.render) I.render->setGraphics(nullptr);
  // render() tests both pointers, so a call after the frame has ended returns without drawing.
  I.scene = nullptr;
  I.render = nullptr;
}

// Keeps one program per shader and set of light counts, since litSource makes the fragment source
// for exactly those counts. A changed count builds another program during the frame; a return to
// earlier counts finds the earlier one.
Program& Renderer::Impl::litProgram(std::string_view shader) {
  const LightCounts counts = countsOf(lights);
  for (auto& l : litPrograms)
    if (l.shader == shader && l.counts == counts) return *l.program;
  const ShaderSource src = shaderSource(shader);
  std::string name = std::string(shader) + " (" + std::to_string(counts.directional) + " directional, " +
                     std::to_string(counts.points) + " point, " + std::to_string(counts.spots) + " spot" +
                     (counts.fog ? ", fog)" : ")");
  const std::string fragment = litSource(src.fragment, counts);
  ++stats.programsBuilt;
  litPrograms.push_back({std::string(shader), counts, std::make_unique<Program>(std::move(name), src.vertex, fragment.c_str())});
  return *litPrograms.back().program;
}

// Looks among the temporaries first, then in the named images. It does not return null, because
// image() makes the image when the name is new.
GlImage* Renderer::Impl::findImage(std::string_view name) {
  for (auto& t : temporaries)
    if (t.image->name() == name) return t.image.get();
  return &static_cast<GlImage&>(self.image(name));
}

Surface Renderer::Impl::surfaceOf(const ViewCamera& camera) {
  if (camera.targetImage.empty()) return {0, target.screen, nullptr};
  GlImage* img = findImage(camera.targetImage);
  return {img->framebuffer(), {0, 0, static_cast<float>(img->width()), static_cast<float>(img->height())}, img};
}

void Renderer::Impl::drawCamera(ViewCamera& camera, const Surface& s, std::string_view replacement, bool whole) {
  CameraLens lens = camera.lens({s.area.w, s.area.h});
  // With `whole` the surface is an image already cut to the camera's rect, so applying the rect
  // again would shift and shrink the picture. Otherwise the rect is offset into the target: area x
  // 100 and rect x 50 give 150.
  Rect vp = whole ? s.area
                  : Rect{s.area.x + lens.pixelRect.x, s.area.y + lens.pixelRect.y, lens.pixelRect.w, lens.pixelRect.h};
  // setViewport raises sizes to at least 1, so without this return a vanished viewport would still
  // draw a one-pixel strip.
  if (vp.w < 0.5f || vp.h < 0.5f) return;
  glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
  glEnable(GL_SCISSOR_TEST);
  setViewport(vp);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  // Stencil is cleared for every camera, whatever its clear mode, so stencil values from one
  // camera do not reach the next.
  GLbitfield clear = GL_STENCIL_BUFFER_BIT;
  if (camera.clear == CameraClear::Color) {
    glClearColor(camera.background.r, camera.background.g, camera.background.b, camera.background.a);
    clear |= GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
  } else if (camera.clear == CameraClear::DepthOnly) {
    // The colours stay, so this camera draws over the earlier picture. Modes other than these two
    // keep the depth as well.
    clear |= GL_DEPTH_BUFFER_BIT;
  }
  glClear(clear);
  builder.build(*scene, *render, lens, camera.cullingMask, replacement, list);
  stats.objectsDrawn += list.objectsDrawn;
  stats.objectsCulled += list.objectsCulled;
  // The last argument is target pixels per game pixel: an image 480 high for a game screen of 1920
  // gives 0.25.
  drawList(lens, vp, s.area.h / gameScreen.y);
  if (s.image) s.image->written = true;
  ++stats.cameras;
}

void Renderer::Impl::drawCameraWithEffects(ViewCamera& camera) {
  Surface s = surfaceOf(camera);
  // Only behaviours that post-process the picture send it through temporary images.
  std::vector<Behaviour*> effects;
  for (auto& b : camera.object().behaviours())
    if (b->overrides(kHookPostRender)) effects.push_back(b.get());
  if (effects.empty()) {
    drawCamera(camera, s, {}, false);
    return;
  }
  // The picture goes through each behaviour's postRender; one that writes nothing to its
  // destination passes the picture on unchanged.
  CameraLens lens = camera.lens({s.area.w, s.area.h});
  int w = px(lens.pixelRect.w), h = px(lens.pixelRect.h);
  if (w < 1 || h < 1) return;
  // Two images can serve a chain of effects: the first effect reads image 1 and writes image 2,
  // image 1 is released, and the second effect gets it back as its destination.
  auto* current = static_cast<GlImage*>(&self.temporaryImage(w, h, true));
  drawCamera(camera, {current->framebuffer(), {0, 0, static_cast<float>(w), static_cast<float>(h)}, current}, {}, true);
  for (Behaviour* b : effects) {
    auto* next = static_cast<GlImage*>(&self.temporaryImage(w, h, true));
    // Shows after the hook whether anything was drawn into `next`; copy() sets it, and so does
    // drawCamera for an image target.
    next->written = false;
    scene->dispatch(*b, "postRender", [&] { b->postRender(*current, *next); });
    if (next->written) {
      self.releaseTemporary(*current);
      current = next;
    } else {
      self.releaseTemporary(*next);
    }
  }
  blit(current->texture(), s.framebuffer,
       {s.area.x + lens.pixelRect.x, s.area.y + lens.pixelRect.y, lens.pixelRect.w, lens.pixelRect.h});
  if (s.image) s.image->written = true;
  self.releaseTemporary(*current);
}

void Renderer::Impl::blit(GLuint texture, GLuint framebuffer, const Rect& viewport) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glEnable(GL_SCISSOR_TEST);
  setViewport(viewport);
  // With the tests and blending off, the picture replaces what lies under it. GL writes no depth
  // while the depth test is off, so the target's depth is kept.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  Program& p = program("Copy");
  p.use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  p.set("u_mainTex", 0);
  glBindVertexArray(emptyVao);
  // No attributes are enabled in emptyVao, so the vertex shader has to produce the three corners
  // itself.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
}

// Reuses a free image only when size and depth match exactly. Its old pixels are not cleared, so
// the caller must overwrite them.
RenderImage& Renderer::temporaryImage(int w, int h, bool depth) {
  Impl& I = *impl_;
  w = std::max(w, 1);
  h = std::max(h, 1);
  for (auto& t : I.temporaries)
    if (!t.inUse && t.image->width() == w && t.image->height() == h && t.image->hasDepth() == depth) {
      t.inUse = t.usedThisFrame = true;
      t.image->written = false;
      return *t.image;
    }
  auto img = std::make_unique<GlImage>(*this, "temporary " + std::to_string(++I.temporaryCount), w, h, depth);
  I.temporaries.push_back({std::move(img), true, true});
  return *I.temporaries.back().image;
}

// Only marks the image free for reuse; drawFrame decides when it is destroyed. An image that is
// not a temporary is ignored.
void Renderer::releaseTemporary(RenderImage& image) {
  for (auto& t : impl_->temporaries)
    if (t.image.get() == &image) t.inUse = false;
}

RenderImage& Renderer::image(std::string_view name) {
  Impl& I = *impl_;
  if (auto it = I.named.find(name); it != I.named.end()) return *it->second;
  // The screen's size is the default, and an entry for the name in the render settings replaces
  // it. The size is settled when the image is made; later requests return that same image.
  int w = std::max(px(I.target.screen.w), 1), h = std::max(px(I.target.screen.h), 1);
  if (I.render)
    if (auto it = I.render->settings().images.find(name); it != I.render->settings().images.end())
      std::tie(w, h) = it->second;
  auto img = std::make_unique<GlImage>(*this, std::string(name), w, h, true);
  GlImage& ref = *img;
  I.named.emplace(std::string(name), std::move(img));
  return ref;
}

void Renderer::copy(const RenderImage& source, RenderImage& destination, const Material* material, int) {
  Impl& I = *impl_;
  auto* src = dynamic_cast<const GlImage*>(&source);
  auto* dst = dynamic_cast<GlImage*>(&destination);
  // Source and destination must differ, since sampling a texture while drawing into it is
  // undefined in GL.
  if (!src || !dst || src == dst) return;
  // EdgeOutline is the one material shader honoured here; another material, or none, gives a plain
  // copy. The pass number is ignored.
  std::string shader = material && material->shader() == "EdgeOutline" ? "EdgeOutline" : "Copy";
  glBindFramebuffer(GL_FRAMEBUFFER, dst->framebuffer());
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, dst->width(), dst->height());
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  Program& p = I.program(shader);
  p.use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, src->texture());
  p.set("u_mainTex", 0);
  if (shader == "EdgeOutline") {
    const TextureRef* scene = material->texture("_SceneTex");
    const GlImage* sceneImage = scene ? dynamic_cast<const GlImage*>(scene->image) : nullptr;
    if (!sceneImage && scene && !scene->name.empty()) sceneImage = I.findImage(scene->name);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, sceneImage ? sceneImage->texture() : 0);
    // Unit 0 is made active again because other code, such as GlImage's constructor, binds
    // textures to whichever unit is current.
    glActiveTexture(GL_TEXTURE0);
    p.set("u_sceneTex", 1);
    p.set("u_hasScene", sceneImage ? 1 : 0);
    p.set("u_color", material->color("_Color"));
    // Scales the width from game pixels to destination pixels: 4 on an image 960 high, with a game
    // screen of 1920, becomes 2.
    p.set("u_width", material->getFloat("_Width") * static_cast<float>(dst->height()) / I.gameScreen.y);
    p.set("u_texel", Vec2{1.0f / static_cast<float>(src->width()), 1.0f / static_cast<float>(src->height())});
  }
  glBindVertexArray(I.emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++I.stats.drawCalls;
  dst->written = true;
}

// Draws without the camera's postRender effects, so a hook that renders its own camera does not
// start itself again. Nesting stops after five levels: depths 0 to 4 draw, and a sixth call
// returns.
void Renderer::render(ViewCamera& camera, std::string_view replacement) {
  Impl& I = *impl_;
  if (!I.scene || !I.render || I.depthOfRender > 4) return;
  ++I.depthOfRender;
  I.drawCamera(camera, I.surfaceOf(camera), replacement, false);
  --I.depthOfRender;
}

void Renderer::finish() const { glFinish(); }

std::vector<std::uint8_t> Renderer::readPixels(const Rect& area) const {
  // Negative sizes become 0, and an empty area returns before GL is called.
  int x = px(area.x), y = px(area.y), w = std::max(px(area.w), 0), h = std::max(px(area.h), 0);
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  if (rows.empty()) return rows;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // Rows must be exactly w * 4 bytes apart, without padding, for the flip below.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // GL gives the bottom row first.
  const std::size_t stride = static_cast<std::size_t>(w) * 4;
  // Swaps row r with row h - 1 - r. With h = 5 it swaps 0 with 4 and 1 with 3, and the middle row
  // stays.
  for (int r = 0; r < h / 2; ++r)
    std::swap_ranges(rows.begin() + static_cast<std::ptrdiff_t>(r * stride),
                     rows.begin() + static_cast<std::ptrdiff_t>((r + 1) * stride),
                     rows.begin() + static_cast<std::ptrdiff_t>((h - 1 - r) * stride));
  return rows;
}

}  // namespace eng::gl
