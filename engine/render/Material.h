#pragma once
// Material: a shader name and named properties (colours, floats, textures), as the game's
// resource files give them. Materials are shared: renderers hold them by shared_ptr, and a
// change to a shared material shows on every renderer that uses it. instance() makes a copy of
// one's own, named "<name> (Instance)".
//
// A material file (content/materials/<Name>.json, loaded as "Materials/<Name>"):
//   { "shader": "OutlineFill",
//     "colors":   { "_OutlineColor": [1, 1, 1, 1] },
//     "floats":   { "_OutlineWidth": 4, "_ZTest": 8 },
//     "textures": { "_MainTex": "name of an image" } }
//
// Shaders (what the renderer draws with, and the properties each reads):
//   Lit          flat-shaded with the scene's lights and fog: _Color
//   Unlit        one colour, no light: _Color, and _MainTex (an image, on texture channel 0)
//   Transparent  Lit, blended by _Color's alpha, drawn after the opaque objects: _Color
//   OutlineMask  writes the object's silhouette into the stencil only: _ZTest
//   OutlineFill  the mesh pushed out along channel 3's smoothed normals by _OutlineWidth screen
//                pixels, where the mask is not: _OutlineColor, _OutlineWidth, _ZTest
//   Silhouette   plain white, for silhouette cameras (replacement rendering)
//   EdgeOutline  image effect: over _SceneTex, draws _Color within _Width pixels outside the
//                shapes of the image it copies (a silhouette image)
//   Copy         image effect: copies its image as it is
// "_ZTest" takes the depth-compare codes 1 never, 2 less, 3 equal, 4 less-or-equal, 5 greater,
// 6 not-equal, 7 greater-or-equal, 8 always.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"

namespace eng {

class RenderImage;
class LoadContext;

// A texture property: an image by name, or (inside postRender) an image handed to the effect.
struct TextureRef {
  std::string name;
  const RenderImage* image = nullptr;
};

class Material {
 public:
  Material(std::string name, std::string shader) : name_(std::move(name)), shader_(std::move(shader)) {}

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& shader() const { return shader_; }
  void setShader(std::string s) {
    shader_ = std::move(s);
    ++version_;
  }

  void setColor(std::string_view property, ColorRGBA c);
  void setFloat(std::string_view property, float f);
  // Ints are kept as floats, as shaders read them.
  void setInt(std::string_view property, int i) { setFloat(property, static_cast<float>(i)); }
  void setTexture(std::string_view property, TextureRef t);
  void setTexture(std::string_view property, const RenderImage& image);

  bool hasColor(std::string_view property) const { return colors_.find(property) != colors_.end(); }
  bool hasFloat(std::string_view property) const { return floats_.find(property) != floats_.end(); }
  ColorRGBA color(std::string_view property, ColorRGBA fallback = ColorRGBA::white()) const;
  float getFloat(std::string_view property, float fallback = 0) const;
  int getInt(std::string_view property, int fallback = 0) const;
  const TextureRef* texture(std::string_view property) const;

  const std::map<std::string, ColorRGBA, std::less<>>& colors() const { return colors_; }
  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
  const std::map<std::string, TextureRef, std::less<>>& textures() const { return textures_; }

  // A copy of one's own, named "<name> (Instance)".
  std::shared_ptr<Material> instance() const;

  // Bumped by every change, so the renderer knows when to upload the properties again.
  std::uint64_t version() const { return version_; }

 private:
  std::string name_;
  std::string shader_;
  std::map<std::string, ColorRGBA, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, TextureRef, std::less<>> textures_;
  std::uint64_t version_ = 1;
};

// The shaders a material may name.
const std::vector<std::string>& materialShaderNames();
bool isMaterialShader(std::string_view name);

// Reads a material from the JSON of its file (or an inline material of a scene file). Throws
// ContentError.
std::shared_ptr<Material> materialFromJson(std::string name, const nlohmann::json& j, const LoadContext& c);

}  // namespace eng
