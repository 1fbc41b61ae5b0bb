/*
 * Keeps a material's colours, floats and textures in maps by property name, and builds materials
 * from JSON. The setters add or overwrite a property and bump the version, even when the value is
 * the same; the getters give the caller's fallback, or null for a texture, when the property is
 * absent. materialFromJson checks the keys and the shader name first, then fills the new material
 * through those same setters.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/content/FieldCodec.h"
#include "engine/content/Registry.h"
#include "engine/render/RenderImage.h"

namespace eng {

void Material::setColor(std::string_view p, ColorRGBA c) {
  colors_.insert_or_assign(std::string(p), c);
  ++version_;
}

void Material::setFloat(std::string_view p, float f) {
  floats_.insert_or_assign(std::string(p), f);
  ++version_;
}

void Material::setTexture(std::string_view p, TextureRef t) {
  textures_.insert_or_assign(std::string(p), std::move(t));
  ++version_;
}

// Keeps the image's address without owning it, so the image must outlive any use of this property.
void Material::setTexture(std::string_view p, const RenderImage& image) { setTexture(p, TextureRef{image.name(), &image}); }

ColorRGBA Material::color(std::string_view p, ColorRGBA fallback) const {
  auto it = colors_.find(p);
  return it == colors_.end() ? fallback : it->second;
}

float Material::getFloat(std::string_view p, float fallback) const {
  auto it = floats_.find(p);
  return it == floats_.end() ? fallback : it->second;
}

// Reads the same map as getFloat; the cast drops the fraction, so a stored 2.9 comes back as 2.
int Material::getInt(std::string_view p, int fallback) const {
  auto it = floats_.find(p);
  return it == floats_.end() ? fallback : static_cast<int>(it->second);
}

// The pointer leads into the map: a later setTexture of the same property changes what it shows,
// and it dies with the material.
const TextureRef* Material::texture(std::string_view p) const {
  auto it = textures_.find(p);
  return it == textures_.end() ? nullptr : &it->second;
}

std::shared_ptr<Material> Material::instance() const {
  auto m = std::make_shared<Material>(*this);
  m->name_ = name_ + " (Instance)";
  // The copy counts its own changes from 1 again, whatever the source had reached.
  m->version_ = 1;
  return m;
}

const std::vector<std::string>& materialShaderNames() {
  static const std::vector<std::string> names = {"Lit",        "Unlit",      "Transparent", "OutlineMask",
                                                 "OutlineFill", "Silhouette", "EdgeOutline", "Copy"};
  return names;
}

bool isMaterialShader(std::string_view name) {
  const auto& n = materialShaderNames();
  return std::find(n.begin(), n.end(), name) != n.end();
}

std::shared_ptr<Material> materialFromJson(std::string name, const nlohmann::json& j, const LoadContext& c) {
  if (!j.is_object()) c.fail("a material: {\"shader\": ..., \"colors\": {...}, \"floats\": {...}}");
  expectKeys(j, c, {"name", "shader", "colors", "floats", "textures"});
  if (auto it = j.find("name"); it != j.end()) {
    if (!it->is_string()) c.at("name").fail("a string");
    name = it->get<std::string>();
  }
  auto sh = j.find("shader");
  // The type test must come before get, which throws the JSON library's own error on a value that
  // is not a string.
  if (sh == j.end() || !sh->is_string() || !isMaterialShader(sh->get<std::string>())) {
    std::string all;
    for (auto& n : materialShaderNames()) all += (all.empty() ? "" : ", ") + n;
    c.at("shader").fail("a shader: one of " + all);
  }
  auto m = std::make_shared<Material>(std::move(name), sh->get<std::string>());
  // A missing section is fine and sets nothing; each value is read with a context narrowed to its
  // section and property.
  auto section = [&](const char* key, auto&& each) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_object()) c.at(key).fail("an object of named properties");
    for (auto& [prop, value] : it->items()) each(prop, value, c.at(key).at(prop));
  };
  section("colors", [&](const std::string& p, const nlohmann::json& v, const LoadContext& at) {
    ColorRGBA col;
    loadColor(col, v, at);
    m->setColor(p, col);
  });
  section("floats", [&](const std::string& p, const nlohmann::json& v, const LoadContext& at) {
    m->setFloat(p, loadFloat(v, at));
  });
  section("textures", [&](const std::string& p, const nlohmann::json& v, const LoadContext& at) {
    if (!v.is_string()) at.fail("the name of an image");
    m->setTexture(p, TextureRef{v.get<std::string>(), nullptr});
  });
  return m;
}

}  // namespace eng
