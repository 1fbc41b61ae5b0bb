// Drawing a camera's draw list: batches (instanced), lines and particle bursts, with the
// scene's lights and fog, and the outline's stencil passes.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Scene.h"
#include "engine/media/ParticleEffect.h"
#include "engine/media/SoundSource.h"
#include "engine/render/DepthCompare.h"
#include "engine/render/RenderParts.h"
#include "engine/render/RenderSystem.h"
#include "platform/gl/GlRendererImpl.h"
#include "platform/gl/GlShaders.h"

namespace eng::gl {
namespace {
// The stencil bit of the see-through passes (the outline keeps to its own value, 1).
constexpr GLuint kSeeThroughBit = 2;

// Fills one four-float slot of a light array; the fourth number is the caller's: 0, a range or the
// cosine of a cone.
void put4(float* at, Vec3 v, float w) {
  at[0] = v.x;
  at[1] = v.y;
  at[2] = v.z;
  at[3] = w;
}
// Multiplies the intensity into the colour, so a light needs no separate intensity value; the
// fourth float is fixed at 1.
void put4(float* at, ColorRGBA c, float scale) {
  at[0] = c.r * scale;
  at[1] = c.g * scale;
  at[2] = c.b * scale;
  at[3] = 1;
}

// Aims the per-instance attributes at `firstInstance` by byte offset, since neither GL 3.3 nor ES
// 3.0 has a draw call with a base instance. The pointers go into the bound vertex array and refer
// to the buffer bound to GL_ARRAY_BUFFER, so both must be bound before the call.
void pointInstanceAttributes(std::size_t firstInstance) {
  const std::size_t base = firstInstance * sizeof(InstanceData);
  // One attribute holds at most four floats, so the matrix takes four in a row, at bytes 0, 16, 32
  // and 48 of the instance.
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(kModel0 + c, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<void*>(base + c * 4 * sizeof(float)));
  glVertexAttribPointer(kTint, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                        reinterpret_cast<void*>(base + offsetof(InstanceData, tint)));
}
}  // namespace

// Collects lights and fog into fixed arrays. With `everyLight`, switched-off lights, inactive
// objects and templates count too. Lights beyond the limit of their type are dropped in the order
// of the walk, not by distance or brightness.
LightSet gatherLights(const Scene& scene, const RenderSettings& rs, bool everyLight) {
  LightSet lights;
  lights.ambient = {rs.ambient.r, rs.ambient.g, rs.ambient.b};
  lights.fog = rs.fog;
  lights.fogStart = rs.fogStart;
  lights.fogEnd = rs.fogEnd;
  lights.fogColor = {rs.fogColor.r, rs.fogColor.g, rs.fogColor.b};
  bool any = false;
  auto add = [&](SceneObject& o) {
    if (!everyLight && !o.activeInHierarchy()) return;
    for (const Light* l : o.partsOf<Light>()) {
      if (!l->enabled && !everyLight) continue;
      // Set for a light of whatever type, so a scene with a single point light does not get the
      // default key light as well.
      any = true;
      const Placement& p = o.placement();
      switch (l->type) {
        case LightType::Directional:
          if (lights.directional < kMaxDirectionalLights) {
            // Each light takes four floats, so the third one starts at index 8.
            put4(lights.dirDir + 4 * lights.directional, p.forward(), 0);
            put4(lights.dirColor + 4 * lights.directional, l->color, l->intensity);
            ++lights.directional;
          }
          break;
        case LightType::Point:
          if (lights.points < kMaxPointLights) {
            put4(lights.pointPos + 4 * lights.points, p.position(), l->range);
            put4(lights.pointColor + 4 * lights.points, l->color, l->intensity);
            ++lights.points;
          }
          break;
        case LightType::Spot:
          if (lights.spots < kMaxSpotLights) {
            put4(lights.spotPos + 4 * lights.spots, p.position(), l->range);
            // `spotAngle` is the full cone in degrees; dividing by 360 rather than 180 gives half
            // of it in radians. A cone of 60 degrees stores cos 30°, about 0.87.
            put4(lights.spotDir + 4 * lights.spots, p.forward(),
                 std::cos(l->spotAngle * std::numbers::pi_v<float> / 360.0f));
            put4(lights.spotColor + 4 * lights.spots, l->color, l->intensity);
            ++lights.spots;
          }
          break;
      }
    }
  };
  if (everyLight) scene.forEachObjectAndTemplate(add);
  else scene.forEachObject(add);
  if (!any) {
    // A scene without lights gets a warm key light from above, behind the viewer's left shoulder.
    put4(lights.dirDir, Quat::euler(50, -30, 0) * Vec3::forward(), 0);
    put4(lights.dirColor, ColorRGBA{1.0f, 0.95f, 0.85f, 1}, 0.9f);
    lights.directional = 1;
  }
  return lights;
}

// Uploads the instances of all batches once, then draws the batches in list order. Lines and
// particles go in once, before the first batch queued after kQueueTransparent, so the list has to
// be in queue order for them to land between the transparent surfaces and the later passes.
void Renderer::Impl::drawList(const CameraLens& lens, const Rect& viewport, float pixelScale) {
  staged.clear();
  std::vector<std::size_t> firsts;
  firsts.reserve(list.batches.size());
  for (const Batch& b : list.batches) {
    // The batch's start in the shared buffer: batches of 3, 2 and 4 instances start at 0, 3 and 5.
    firsts.push_back(staged.size());
    staged.insert(staged.end(), b.instances.begin(), b.instances.end());
  }
  if (!staged.empty()) instanceBuffer.upload(staged.data(), staged.size() * sizeof(InstanceData));
  // Clockwise triangles are the front, the opposite of GL's default; the back-face culling in
  // drawBatch depends on it.
  glFrontFace(GL_CW);
  bool effectsDrawn = false;
  for (std::size_t i = 0; i < list.batches.size(); ++i) {
    const Batch& b = list.batches[i];
    if (!effectsDrawn && b.queue > kQueueTransparent) {
      drawLines(lens);
      drawParticles(lens);
      effectsDrawn = true;
    }
    drawBatch(b, firsts[i], lens, viewport, pixelScale);
    ++stats.batches;
  }
  // Reached when no batch lies past the transparent queue, an empty list included.
  if (!effectsDrawn) {
    drawLines(lens);
    drawParticles(lens);
  }
  // glClear obeys the colour and depth masks, so masks left shut by the last batch would stop a
  // following clear from taking effect.
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
}

// Sets a common base state first and then changes it by shader name, so a batch does not inherit
// blending, stencil tests or masks from the one before. Uniforms follow, then the mesh is drawn
// once per instance. The batch's material must not be null.
void Renderer::Impl::drawBatch(const Batch& b, std::size_t first, const CameraLens& lens, const Rect& viewport,
                               float pixelScale) {
  const Material& m = *b.material;
  Program& p = program(b.shader);
  p.use();
  p.set("u_viewProj", lens.viewProjection());

  // Render state by shader.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  glDisable(GL_STENCIL_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  if (b.shader == "Transparent") {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Still tested against depth but not written to it, so a transparent surface does not block
    // what is drawn behind it later.
    glDepthMask(GL_FALSE);
  } else if (b.shader == "OutlineMask") {
    // The silhouette marks the stencil; nothing is drawn.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glDepthFunc(depthFunc(depthCompareFromCode(m.getFloat("_ZTest", 4))));
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    // The test lets everything through, and each fragment that also passes the depth test writes
    // 1. As all bits are writable, this clears the see-through bit on that pixel.
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  } else if (b.shader == "OutlineFill") {
    // The pushed-out mesh, where no silhouette is.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glDepthFunc(depthFunc(depthCompareFromCode(m.getFloat("_ZTest", 4))));
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0x00);
    // Passes where the stencil is not 1, so the mask has to be drawn before the fill to keep the
    // inside of the silhouette free. The write mask of 0 leaves the marks as they are.
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    p.set("u_outlineColor", m.color("_OutlineColor"));
    p.set("u_outlineWidth", m.getFloat("_OutlineWidth"));
    p.set("u_pixelScale", pixelScale);
    p.set("u_targetSize", Vec2{viewport.w, viewport.h});
  } else if (b.shader == kSeeThroughMaskShader) {
    // Where the object is in view: stencil bit 2, nothing drawn.
    glDepthMask(GL_FALSE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(kSeeThroughBit);
    // Reading and writing are confined to one bit, so the outline's value survives: a pixel
    // holding 1 becomes 3. The less-or-equal depth test from the base state still holds, which
    // limits the mark to visible parts.
    glStencilFunc(GL_ALWAYS, kSeeThroughBit, kSeeThroughBit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  } else if (b.shader == kSeeThroughFillShader) {
    // Where it is hidden (something nearer stands there) and not in view: its tint, once a
    // pixel (the fill marks the bit too).
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_GREATER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(kSeeThroughBit);
    // The mask has to come first, or visible parts would not be marked yet. Overlapping triangles
    // of the fill find the bit set by the first one, so a half-transparent tint is not blended
    // twice.
    glStencilFunc(GL_NOTEQUAL, kSeeThroughBit, kSeeThroughBit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  }

  if (b.shader == "Lit" || b.shader == "Transparent" || b.shader == "Unlit") {
    p.set("u_color", m.color("_Color"));
    p.set("u_cameraPos", lens.position);
    // Fog travels as one four-float value: start, end, and 1 or 0 for on or off; the last is 0.
    p.set("u_fog", ColorRGBA{lights.fogStart, lights.fogEnd, lights.fog ? 1.0f : 0.0f, 0});
    p.set("u_fogColor", lights.fogColor);
  }
  if (b.shader == "Lit" || b.shader == "Transparent") {
    p.set("u_ambient", lights.ambient);
    // The arrays go up at full length with no count beside them, so the shader receives the unused
    // slots too.
    p.set4v("u_dirDir", lights.dirDir, kMaxDirectionalLights);
    p.set4v("u_dirColor", lights.dirColor, kMaxDirectionalLights);
    p.set4v("u_pointPos", lights.pointPos, kMaxPointLights);
    p.set4v("u_pointColor", lights.pointColor, kMaxPointLights);
    p.set4v("u_spotPos", lights.spotPos, kMaxSpotLights);
    p.set4v("u_spotDir", lights.spotDir, kMaxSpotLights);
    p.set4v("u_spotColor", lights.spotColor, kMaxSpotLights);
  }
  if (b.shader == "Unlit") {
    const TextureRef* t = m.texture("_MainTex");
    // An image that is missing or not a GlImage is looked up by the texture's name instead. If
    // that finds nothing, the shader is told there is no texture and texture 0 is bound, so none
    // lingers from an earlier batch.
    const GlImage* img = t ? dynamic_cast<const GlImage*>(t->image) : nullptr;
    if (!img && t && !t->name.empty()) img = findImage(t->name);
    p.set("u_hasTexture", img ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, img ? img->texture() : 0);
    p.set("u_mainTex", 0);
  }

  MeshCache::Gpu gpu = meshes.get(b.mesh);
  glBindVertexArray(gpu.vertexArray);
  // The vertex array does not remember this binding itself, so the instance buffer is bound again
  // before the pointers are set.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.id());
  const auto count = static_cast<GLsizei>(b.instances.size());
  if (instancing) {
    pointInstanceAttributes(first);
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, count);
    ++stats.drawCalls;
  } else {
    // Without instancing the pointers move on one instance at a time. The instanced call stays,
    // with a count of 1, so five instances cost five draw calls instead of one.
    for (GLsizei k = 0; k < count; ++k) {
      pointInstanceAttributes(first + static_cast<std::size_t>(k));
      glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, 1);
      ++stats.drawCalls;
    }
  }
  glBindVertexArray(0);
}

// Turns each path into a flat ribbon facing the camera, with two edge points per path point, and
// draws all ribbons in one call. A path of fewer than two points adds no vertices.
void Renderer::Impl::drawLines(const CameraLens& lens) {
  if (list.lines.empty()) return;
  lineVertices.clear();
  const Vec3 forward = lens.rotation * Vec3::forward();
  auto vertex = [&](Vec3 p, ColorRGBA c) { lineVertices.insert(lineVertices.end(), {p.x, p.y, p.z, c.r, c.g, c.b, c.a}); };
  for (const LinePath* line : list.lines) {
    std::vector<Vec3> pts = line->worldPoints();
    const std::size_t n = pts.size();
    std::vector<Vec3> left(n), right(n);
    std::vector<ColorRGBA> colors(n);
    for (std::size_t i = 0; i < n; ++i) {
      // Goes by point number, not by length: of five points the second is at 0.25 however long the
      // segments are. A lone point takes 0, which avoids dividing by zero.
      float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0;
      // Runs from the previous point to the next, clamped at the ends, so two segments meeting at
      // a bend share the same edge points and leave no gap.
      Vec3 tangent = (pts[std::min(i + 1, n - 1)] - pts[i > 0 ? i - 1 : 0]).normalized();
      // Orthographic view rays are parallel, so one direction serves all points; in perspective it
      // differs from point to point.
      Vec3 view = lens.orthographic ? -forward : (lens.position - pts[i]).normalized();
      Vec3 side = cross(tangent, view).normalized();
      // Each edge lies half the width from the path: a line from 0.2 to 0.1 wide has 0.075 at its
      // middle.
      float half = 0.5f * (line->startWidth + (line->endWidth - line->startWidth) * t);
      left[i] = pts[i] - side * half;
      right[i] = pts[i] + side * half;
      const ColorRGBA& a = line->startColor;
      const ColorRGBA& b = line->endColor;
      colors[i] = {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // Two triangles per segment, so 10 points give 9 segments and 54 vertices. Writing i + 1 < n
    // also copes with an empty path, where the unsigned n - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < n; ++i) {
      vertex(left[i], colors[i]);
      vertex(right[i], colors[i]);
      vertex(right[i + 1], colors[i + 1]);
      vertex(left[i], colors[i]);
      vertex(right[i + 1], colors[i + 1]);
      vertex(left[i + 1], colors[i + 1]);
    }
  }
  if (lineVertices.empty()) return;
  lineBuffer.upload(lineVertices.data(), lineVertices.size() * sizeof(float));
  Program& p = program("Line");
  p.use();
  p.set("u_viewProj", lens.viewProjection());
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBindVertexArray(lineVao);
  glBindBuffer(GL_ARRAY_BUFFER, lineBuffer.id());
  // Seven floats a vertex: the position, then the colour from byte 12, with a stride of 28 bytes.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), nullptr);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(lineVertices.size() / 7));
  ++stats.drawCalls;
  glBindVertexArray(0);
}

// Keeps no particle state between frames: the list is emptied and computed again from each
// effect's age, placement and seed, then drawn as one instanced call for all effects.
void Renderer::Impl::drawParticles(const CameraLens& lens) {
  if (list.particles.empty()) return;
  particles.clear();
  const Vec3 gravity = render->settings().gravity;
  for (const ParticleEffect* e : list.particles) {
    const Placement& pl = e->object().placement();
    // The effect's index fills the upper half and its play count the lower: index 3 on play 2
    // gives 0x300000002. The seed holds while the play count does and changes with it. The cast
    // comes first to make room for the shift.
    std::uint64_t seed = (static_cast<std::uint64_t>(e->handle().index) << 32) ^ e->playCount();
    particlesAt(looksOf(*e), e->age(), pl.position(), pl.rotation(), gravity, seed, particles);
  }
  if (particles.empty()) return;
  std::vector<float> data;
  data.reserve(particles.size() * 8);
  for (const Particle& q : particles)
    data.insert(data.end(), {q.position.x, q.position.y, q.position.z, q.size, q.color.r, q.color.g, q.color.b, q.color.a});
  particleBuffer.upload(data.data(), data.size() * sizeof(float));
  Program& p = program("Particle");
  p.use();
  p.set("u_viewProj", lens.viewProjection());
  // The camera's right and up axes in world space, the two directions in which a quad facing the
  // camera extends.
  p.set("u_cameraRight", lens.rotation * Vec3::right());
  p.set("u_cameraUp", lens.rotation * Vec3::up());
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(particleVao);
  glBindBuffer(GL_ARRAY_BUFFER, particleBuffer.id());
  // Eight floats a particle: position and size share the first attribute, and the colour starts at
  // byte 16.
  glVertexAttribPointer(kModel0, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float), nullptr);
  glVertexAttribPointer(kTint, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(4 * sizeof(float)));
  // Four strip vertices make one quad, repeated for each particle.
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(particles.size()));
  ++stats.drawCalls;
  glBindVertexArray(0);
}

}  // namespace eng::gl
