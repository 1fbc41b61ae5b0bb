/*
 * Converts a Picture field from and to JSON: load() picks the form by the JSON type, and dump()
 * writes either null or the full object.
 */
#pragma once
// Pictures as behaviour fields: a shape's name ("hand") or {"shape": "hand", "color": "#ffe0bd"};
// null (or "") for none.
#include "engine/content/FieldCodec.h"
#include "engine/ui/Picture.h"

namespace eng {

template <>
struct FieldCodec<Picture> : ValueCodec<Picture> {
  static std::string typeName() { return "picture"; }
  static void load(Picture& v, const json& j, const LoadContext& c) {
    if (j.is_null()) {
      v = {};
    } else if (j.is_string()) {
      v = {j.get<std::string>(), ColorRGBA::white()};
    } else if (j.is_object()) {
      for (auto& [key, value] : j.items())
        if (key != "shape" && key != "color") c.at(key).fail("\"shape\" or \"color\"");
      // Reset first, so a key left out gives the default and not what v held before.
      v = {};
      loadIfPresent(j, "shape", v.shape, c);
      loadIfPresent(j, "color", v.color, c);
    } else {
      c.fail("a picture: a shape's name or {\"shape\": name, \"color\": colour}");
    }
  }
  static json dump(const Picture& v) {
    // Without a shape the colour is not written, so a reload gives white.
    if (!v) return nullptr;
    return {{"shape", v.shape}, {"color", FieldCodec<ColorRGBA>::dump(v.color)}};
  }
};

}  // namespace eng
