#pragma once
// A shader as a behaviour field: one of the shaders materials may name (Material.h), for code
// that renders with a shader of its choosing (a replacement render). Scene data gives its name;
// null or "" leaves it unset, and an unknown name is a content error.
#include <string>

#include "engine/content/FieldCodec.h"
#include "engine/render/Material.h"

namespace eng {

struct ShaderName {
  std::string name;

  explicit operator bool() const { return !name.empty(); }
};

template <>
struct FieldCodec<ShaderName> : ValueCodec<ShaderName> {
  static std::string typeName() { return "shader"; }
  static void load(ShaderName& v, const json& j, const LoadContext& c) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
      v = {};
      return;
    }
    if (!j.is_string() || !isMaterialShader(j.get<std::string>())) {
      std::string all;
      for (const std::string& n : materialShaderNames()) all += (all.empty() ? "" : ", ") + n;
      c.fail("a shader: " + all);
    }
    v = {j.get<std::string>()};
  }
  static json dump(const ShaderName& v) { return v ? json(v.name) : json(nullptr); }
};

}  // namespace eng
