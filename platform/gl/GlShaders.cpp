#include "platform/gl/GlShaders.h"

#include <string>

#include "engine/render/RenderSystem.h"

namespace eng::gl {
namespace {

// Mesh vertex stage: instance matrix and tint; normals turned by the matrix with its scale
// divided out (exact for rotations and scales without shear).
#define MESH_INPUTS                                    \
  "layout(location = 0) in vec3 a_position;\n"         \
  "layout(location = 1) in vec3 a_normal;\n"           \
  "layout(location = 2) in vec3 a_uv0;\n"              \
  "layout(location = 3) in vec3 a_smooth;\n"           \
  "layout(location = 4) in vec4 i_model0;\n"           \
  "layout(location = 5) in vec4 i_model1;\n"           \
  "layout(location = 6) in vec4 i_model2;\n"           \
  "layout(location = 7) in vec4 i_model3;\n"           \
  "layout(location = 8) in vec4 i_tint;\n"             \
  "uniform mat4 u_viewProj;\n"                         \
  "mat4 instanceModel() { return mat4(i_model0, i_model1, i_model2, i_model3); }\n" \
  "vec3 worldNormal(mat4 m, vec3 n) {\n"               \
  "  vec3 s2 = vec3(dot(m[0].xyz, m[0].xyz), dot(m[1].xyz, m[1].xyz), dot(m[2].xyz, m[2].xyz));\n" \
  "  return normalize(mat3(m) * (n / max(s2, vec3(1e-12))));\n" \
  "}\n"

// Lit surfaces are flat: each triangle is lit by its own plane, found in the fragment stage from
// how the world position changes across the screen (right and up on the screen cross to a normal
// pointing away from the viewer, in these left-handed axes; a front face's outer side faces the
// viewer). So triangles may share their vertices.
const char* kLitVertex = MESH_INPUTS R"(
uniform vec4 u_color;
out vec3 v_world;
out vec4 v_color;
void main() {
  vec4 wp = instanceModel() * vec4(a_position, 1.0);
  v_world = wp.xyz;
  v_color = u_color * i_tint;
  gl_Position = u_viewProj * wp;
}
)";

// Built for the lights of the frame (DIRS, POINTS and SPOTS of each kind, FOG on or off; see
// litSource): loops of a known length cost the software rasteriser far less than loops up to a
// uniform count.
const char* kLitFragment = R"(
in vec3 v_world;
in vec4 v_color;
out vec4 o_color;
uniform vec3 u_cameraPos;
uniform vec3 u_ambient;
uniform vec4 u_dirDir[2];
uniform vec4 u_dirColor[2];
uniform vec4 u_pointPos[8];     // xyz, range
uniform vec4 u_pointColor[8];
uniform vec4 u_spotPos[4];      // xyz, range
uniform vec4 u_spotDir[4];      // xyz, cosine of half the cone
uniform vec4 u_spotColor[4];
uniform vec4 u_fog;             // start, end, on
uniform vec3 u_fogColor;
void main() {
  vec3 n = normalize(cross(dFdx(v_world), dFdy(v_world)));
  if (gl_FrontFacing) n = -n;
  // Soft sky light from above, a little darker towards the ground.
  vec3 light = u_ambient * (0.8 + 0.2 * n.y);
  for (int i = 0; i < DIRS; ++i) light += u_dirColor[i].rgb * max(dot(n, -u_dirDir[i].xyz), 0.0);
  for (int i = 0; i < POINTS; ++i) {
    vec3 L = u_pointPos[i].xyz - v_world;
    float d = length(L);
    float a = clamp(1.0 - d / u_pointPos[i].w, 0.0, 1.0);
    light += u_pointColor[i].rgb * max(dot(n, L / max(d, 1e-4)), 0.0) * a * a;
  }
  for (int i = 0; i < SPOTS; ++i) {
    vec3 L = u_spotPos[i].xyz - v_world;
    float d = length(L);
    vec3 l = L / max(d, 1e-4);
    float a = clamp(1.0 - d / u_spotPos[i].w, 0.0, 1.0);
    float c = dot(-l, u_spotDir[i].xyz);
    float cone = smoothstep(u_spotDir[i].w, mix(u_spotDir[i].w, 1.0, 0.25), c);
    light += u_spotColor[i].rgb * max(dot(n, l), 0.0) * a * a * cone;
  }
  vec3 c = v_color.rgb * light;
#if FOG
  float dist = length(v_world - u_cameraPos);
  float f = clamp((u_fog.y - dist) / max(u_fog.y - u_fog.x, 1e-4), 0.0, 1.0);
  c = mix(u_fogColor, c, f);
#endif
  o_color = vec4(c, v_color.a);
}
)";

const char* kUnlitVertex = MESH_INPUTS R"(
uniform vec4 u_color;
out vec4 v_color;
out vec2 v_uv;
out vec3 v_world;
void main() {
  vec4 wp = instanceModel() * vec4(a_position, 1.0);
  v_world = wp.xyz;
  v_color = u_color * i_tint;
  v_uv = a_uv0.xy;
  gl_Position = u_viewProj * wp;
}
)";

const char* kUnlitFragment = R"(
in vec4 v_color;
in vec2 v_uv;
in vec3 v_world;
out vec4 o_color;
uniform int u_hasTexture;
uniform sampler2D u_mainTex;
uniform vec3 u_cameraPos;
uniform vec4 u_fog;
uniform vec3 u_fogColor;
void main() {
  vec4 c = v_color;
  if (u_hasTexture != 0) c *= texture(u_mainTex, v_uv);
  if (u_fog.z > 0.5) {
    float dist = length(v_world - u_cameraPos);
    c.rgb = mix(u_fogColor, c.rgb, clamp((u_fog.y - dist) / max(u_fog.y - u_fog.x, 1e-4), 0.0, 1.0));
  }
  o_color = c;
}
)";

const char* kPlainVertex = MESH_INPUTS R"(
void main() { gl_Position = u_viewProj * (instanceModel() * vec4(a_position, 1.0)); }
)";

const char* kMaskFragment = R"(
out vec4 o_color;
void main() { o_color = vec4(0.0); }
)";

// The see-through fill: each instance in its own tint (the SeeThrough's colour).
const char* kTintVertex = MESH_INPUTS R"(
out vec4 v_color;
void main() {
  v_color = i_tint;
  gl_Position = u_viewProj * (instanceModel() * vec4(a_position, 1.0));
}
)";

const char* kTintFragment = R"(
in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color; }
)";

const char* kSilhouetteFragment = R"(
out vec4 o_color;
void main() { o_color = vec4(1.0); }
)";

// The outline fill: each vertex pushed out along its smoothed normal, measured on the screen,
// by _OutlineWidth pixels of the game's screen (u_pixelScale turns them into target pixels).
const char* kOutlineFillVertex = MESH_INPUTS R"(
uniform float u_outlineWidth;
uniform float u_pixelScale;
uniform vec2 u_targetSize;
void main() {
  mat4 m = instanceModel();
  vec4 wp = m * vec4(a_position, 1.0);
  vec4 clip = u_viewProj * wp;
  vec3 n = a_smooth;
  if (dot(n, n) < 1e-8) n = a_normal;
  vec4 clipN = u_viewProj * vec4(worldNormal(m, n), 0.0);
  // How the projected point moves on the screen as the point moves along the normal.
  vec2 dir = (clipN.xy * clip.w - clip.xy * clipN.w) * u_targetSize;
  float len = length(dir);
  if (len > 1e-8 && clip.w > 0.0) {
    vec2 offsetNdc = (dir / len) * (2.0 * u_outlineWidth * u_pixelScale) / u_targetSize;
    clip.xy += offsetNdc * clip.w;
  }
  gl_Position = clip;
}
)";

const char* kOutlineFillFragment = R"(
uniform vec4 u_outlineColor;
out vec4 o_color;
void main() { o_color = u_outlineColor; }
)";

// Particles: camera-facing round sprites, one instance each.
const char* kParticleVertex = R"(
layout(location = 0) in vec2 a_corner;
layout(location = 4) in vec4 i_posSize;
layout(location = 8) in vec4 i_color;
uniform mat4 u_viewProj;
uniform vec3 u_cameraRight;
uniform vec3 u_cameraUp;
out vec2 v_corner;
out vec4 v_color;
void main() {
  vec3 wp = i_posSize.xyz + (u_cameraRight * a_corner.x + u_cameraUp * a_corner.y) * i_posSize.w;
  v_corner = a_corner * 2.0;
  v_color = i_color;
  gl_Position = u_viewProj * vec4(wp, 1.0);
}
)";

const char* kParticleFragment = R"(
in vec2 v_corner;
in vec4 v_color;
out vec4 o_color;
void main() {
  float d = length(v_corner);
  if (d > 1.0) discard;
  o_color = vec4(v_color.rgb, v_color.a * smoothstep(1.0, 0.6, d));
}
)";

// Lines: ribbons built on the CPU, one colour per vertex.
const char* kLineVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
uniform mat4 u_viewProj;
out vec4 v_color;
void main() {
  v_color = a_color;
  gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)";

const char* kLineFragment = R"(
in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color; }
)";

// Image effects draw one triangle over the whole destination.
const char* kFullscreenVertex = R"(
out vec2 v_uv;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  v_uv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

const char* kCopyFragment = R"(
in vec2 v_uv;
uniform sampler2D u_mainTex;
out vec4 o_color;
void main() { o_color = texture(u_mainTex, v_uv); }
)";

// Over the scene image, the colour within _Width pixels outside the shapes of the silhouette
// image (the image being copied).
const char* kEdgeOutlineFragment = R"(
in vec2 v_uv;
uniform sampler2D u_mainTex;
uniform sampler2D u_sceneTex;
uniform int u_hasScene;
uniform vec4 u_color;
uniform float u_width;
uniform vec2 u_texel;
out vec4 o_color;
float inside(vec2 uv) { return step(0.5, texture(u_mainTex, uv).r); }
void main() {
  vec4 scene = u_hasScene != 0 ? texture(u_sceneTex, v_uv) : vec4(0.0, 0.0, 0.0, 1.0);
  if (inside(v_uv) > 0.5 || u_width <= 0.0) { o_color = scene; return; }
  float hit = 0.0;
  const int dirs = 16;
  int steps = int(clamp(ceil(u_width), 1.0, 32.0));
  for (int i = 0; i < dirs && hit < 0.5; ++i) {
    float a = 6.2831853 * float(i) / float(dirs);
    vec2 d = vec2(cos(a), sin(a)) * u_texel;
    for (int s = 1; s <= steps; ++s) {
      float r = u_width * float(s) / float(steps);
      if (inside(v_uv + d * r) > 0.5) { hit = 1.0; break; }
    }
  }
  o_color = vec4(mix(scene.rgb, u_color.rgb, hit * u_color.a), scene.a);
}
)";

// The UI's triangles as Dear ImGui lays them out: pixel positions on the framebuffer (from its
// top-left), the font atlas's coordinates and a colour of four bytes; the atlas holds coverage
// only (one byte a texel; its white corner full), which scales the colour's alpha.
const char* kUiVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_size;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = vec4(a_position.x / u_size.x * 2.0 - 1.0, 1.0 - a_position.y / u_size.y * 2.0, 0.0, 1.0);
}
)";

const char* kUiFragment = R"(
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
uniform sampler2D u_mainTex;
void main() { o_color = vec4(v_color.rgb, v_color.a * texture(u_mainTex, v_uv).r); }  // the atlas: coverage
)";

}  // namespace

std::string litSource(const char* source, const LightCounts& lights) {
  std::string out = "#define DIRS " + std::to_string(lights.directional) + "\n";
  out += "#define POINTS " + std::to_string(lights.points) + "\n";
  out += "#define SPOTS " + std::to_string(lights.spots) + "\n";
  out += lights.fog ? "#define FOG 1\n" : "#define FOG 0\n";
  return out + source;
}

ShaderSource shaderSource(std::string_view name) {
  if (name == "Lit" || name == "Transparent") return {kLitVertex, kLitFragment};
  if (name == "Unlit") return {kUnlitVertex, kUnlitFragment};
  if (name == "OutlineMask") return {kPlainVertex, kMaskFragment};
  if (name == "Silhouette") return {kPlainVertex, kSilhouetteFragment};
  if (name == kSeeThroughMaskShader) return {kPlainVertex, kMaskFragment};
  if (name == kSeeThroughFillShader) return {kTintVertex, kTintFragment};
  if (name == "OutlineFill") return {kOutlineFillVertex, kOutlineFillFragment};
  if (name == "Particle") return {kParticleVertex, kParticleFragment};
  if (name == "Line") return {kLineVertex, kLineFragment};
  if (name == "Copy") return {kFullscreenVertex, kCopyFragment};
  if (name == "EdgeOutline") return {kFullscreenVertex, kEdgeOutlineFragment};
  if (name == "Ui") return {kUiVertex, kUiFragment};
  return {nullptr, nullptr};
}

}  // namespace eng::gl
