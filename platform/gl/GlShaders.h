#pragma once
// The GLSL of the renderer's shaders, by name: the material shaders (Lit, Unlit, Transparent,
// OutlineMask, OutlineFill, Silhouette; EdgeOutline and Copy for image effects) and the
// renderer's own (Particle, Line).
#include <string_view>

namespace eng::gl {

struct ShaderSource {
  const char* vertex;
  const char* fragment;
};

// Null sources for an unknown name.
ShaderSource shaderSource(std::string_view name);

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
