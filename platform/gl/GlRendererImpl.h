#pragma once
// Inside the renderer: its GPU resources and the state of the frame being drawn.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Particles.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlResources.h"
#include "platform/gl/GlShaders.h"
#include "platform/gl/GlUi.h"

namespace eng {
class RenderSystem;
struct RenderSettings;
}

namespace eng::gl {

// Where a camera draws: a framebuffer and the area of it that is the camera's whole target
// (the game's screen, or a whole image); the camera's viewport rect is taken within it.
struct Surface {
  GLuint framebuffer = 0;
  Rect area;
  GlImage* image = nullptr;  // when the target is an image
};

// The scene's lights, gathered once a frame.
struct LightSet {
  Vec3 ambient;
  int directional = 0, points = 0, spots = 0;
  float dirDir[4 * kMaxDirectionalLights] = {}, dirColor[4 * kMaxDirectionalLights] = {};
  float pointPos[4 * kMaxPointLights] = {}, pointColor[4 * kMaxPointLights] = {};
  float spotPos[4 * kMaxSpotLights] = {}, spotDir[4 * kMaxSpotLights] = {}, spotColor[4 * kMaxSpotLights] = {};
  bool fog = false;
  float fogStart = 0, fogEnd = 0;
  Vec3 fogColor;
};

// The scene's lights as a frame draws them: enabled lights of active objects; with `everyLight`
// every light the scene holds, its templates' too, whether on or not (what it may come to show).
LightSet gatherLights(const Scene& scene, const RenderSettings& settings, bool everyLight);
inline LightCounts countsOf(const LightSet& l) { return {l.directional, l.points, l.spots, l.fog}; }

struct Renderer::Impl {
  Impl(Renderer& self, Log& log);

  Renderer& self;
  Log& log;
  MeshCache meshes;
  std::map<std::string, std::unique_ptr<Program>, std::less<>> programs;
  // Lit shaders, one for each set of lights they were drawn with.
  struct LitProgram {
    std::string shader;
    LightCounts counts;
    std::unique_ptr<Program> program;
  };
  std::vector<LitProgram> litPrograms;
  StreamBuffer instanceBuffer{GL_ARRAY_BUFFER};
  StreamBuffer lineBuffer{GL_ARRAY_BUFFER};
  StreamBuffer particleBuffer{GL_ARRAY_BUFFER};
  GLuint quadBuffer = 0, particleVao = 0, lineVao = 0, emptyVao = 0;
  DrawListBuilder builder;
  DrawList list;
  std::vector<InstanceData> staged;
  std::vector<float> lineVertices;
  std::vector<Particle> particles;
  bool instancing = true;

  struct Temporary {
    std::unique_ptr<GlImage> image;
    bool inUse = false;
    bool usedThisFrame = true;
  };
  std::vector<Temporary> temporaries;
  int temporaryCount = 0;
  std::map<std::string, std::unique_ptr<GlImage>, std::less<>> named;

  // The frame being drawn.
  Scene* scene = nullptr;
  RenderSystem* render = nullptr;
  FrameTarget target;
  FrameStats stats;
  LightSet lights;
  Vec2 gameScreen{1080, 1920};
  int depthOfRender = 0;

  std::unique_ptr<UiLayer> ui;

  // The warm-up of a scene about to show (GlWarmUp.cpp): its steps, and the draws done already
  // (a program with a render state), which no later scene needs again.
  struct WarmStep {
    enum class Kind { Fonts, UiObjects, Mesh, Program, Draw } kind;
    std::string name = {};  // the mesh or the shader
    int level = 0;          // of detail, for a mesh
    LightCounts lights = {};
    float zTest = 4;
  };
  struct Warming {
    const Scene* scene = nullptr;
    std::string sceneName;
    std::vector<WarmStep> steps;  // what it shows as it starts first (`toShow` of them), then the rest
    std::size_t toShow = 0;
    std::size_t next = 0;
  };
  struct WarmDraw {
    std::string shader;
    LightCounts lights;
    float zTest;
    bool operator==(const WarmDraw&) const = default;
  };
  Warming warming;
  std::vector<WarmDraw> warmDraws;
  void planWarmUp(Scene& next);
  void runWarmStep(Scene& next, const WarmStep& step);

  Program& program(std::string_view shader);
  Program& litProgram(std::string_view shader);
  Surface surfaceOf(const ViewCamera& camera);
  GlImage* findImage(std::string_view name);
  // Draws the camera onto the surface; `whole` draws over the whole surface area instead of
  // the camera's viewport rect (an effect's source image).
  void drawCamera(ViewCamera& camera, const Surface& surface, std::string_view replacement, bool whole);
  void drawCameraWithEffects(ViewCamera& camera);
  void drawList(const CameraLens& lens, const Rect& viewport, float pixelScale);
  void drawBatch(const Batch& batch, std::size_t firstInstance, const CameraLens& lens, const Rect& viewport,
                 float pixelScale);
  void drawLines(const CameraLens& lens);
  void drawParticles(const CameraLens& lens);
  void blit(GLuint texture, GLuint framebuffer, const Rect& viewport);
};

}  // namespace eng::gl
