#include "engine/content/FieldCodec.h"

#include "engine/content/Registry.h"

namespace eng {

void loadFloats(const json& j, const LoadContext& c, float* out, std::size_t n, const char* what) {
  if (!j.is_array() || j.size() != n) c.fail(what);
  for (std::size_t i = 0; i < n; ++i) {
    if (!j[i].is_number()) c.at(i).fail("a number");
    out[i] = j[i].get<float>();
  }
}

void loadColor(ColorRGBA& v, const json& j, const LoadContext& c) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    auto hex = [&](std::size_t at) {
      try {
        return static_cast<float>(std::stoul(s.substr(at, 2), nullptr, 16)) / 255.0f;
      } catch (const std::exception&) {
        c.fail("a colour \"#rrggbb\" or \"#rrggbbaa\"");
      }
    };
    if (s.size() != 7 && s.size() != 9) c.fail("a colour \"#rrggbb\" or \"#rrggbbaa\"");
    if (s[0] != '#') c.fail("a colour \"#rrggbb\" or \"#rrggbbaa\"");
    v = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
    return;
  }
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    float f[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) c.at(i).fail("a number");
      f[i] = j[i].get<float>();
    }
    v = {f[0], f[1], f[2], f[3]};
    return;
  }
  c.fail("a colour: [r, g, b], [r, g, b, a] or \"#rrggbb\"");
}

std::string behaviourClassName(const LoadContext& c, const std::type_info& type) {
  const BehaviourClass* cls = c.registry().find(std::type_index(type));
  return cls ? cls->name : std::string("(unregistered)");
}

std::string objectPathOf(const Object* target) {
  if (auto* o = dynamic_cast<const SceneObject*>(target)) return o->path();
  if (auto* p = dynamic_cast<const Placement*>(target)) return p->object().path();
  if (auto* p = dynamic_cast<const Part*>(target)) return p->object().path();
  if (auto* b = dynamic_cast<const Behaviour*>(target)) return b->object().path();
  return {};
}

}  // namespace eng
