#pragma once
// The GLSL of the renderer's shaders, by name: the material shaders (Lit, Unlit, Transparent,
// OutlineMask, OutlineFill, Silhouette; EdgeOutline and Copy for image effects) and the
// renderer's own (Particle, Line, and Ui for the interface's triangles).
#include <string>
#include <string_view>

namespace eng::gl {

struct ShaderSource {
  const char* vertex;
  const char* fragment;
};

// Null sources for an unknown name. The fragment source of Lit and Transparent is built for the
// lights of a frame with litSource.
ShaderSource shaderSource(std::string_view name);

// How many lights of each kind a frame has, and whether fog is on.
struct LightCounts {
  int directional = 0, points = 0, spots = 0;
  bool fog = false;
  bool operator==(const LightCounts&) const = default;
};
// The lit fragment stage for these lights.
std::string litSource(const char* fragment, const LightCounts& lights);
// Whether a shader's fragment stage is built for the frame's lights.
inline bool isLit(std::string_view shader) { return shader == "Lit" || shader == "Transparent"; }

// Vertex attribute slots shared by every mesh shader.
enum Attribute : unsigned {
  kPosition = 0,
  kNormal = 1,
  kUv0 = 2,
  kSmoothNormal = 3,  // texture channel 3
  kModel0 = 4,        // four columns of the instance's matrix: 4..7
  kTint = 8,
};

constexpr int kMaxPointLights = 8;
constexpr int kMaxSpotLights = 4;
constexpr int kMaxDirectionalLights = 2;

}  // namespace eng::gl
