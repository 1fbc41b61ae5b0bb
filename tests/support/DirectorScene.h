#pragma once
// A small scene around one wave director, made from its registered fields: every object field
// becomes an inactive object of that name (the groups, the introduction panel, the spawner, the
// campaign-complete panel); the labels, the banner and the loader get the parts they need.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/content/Registry.h"

namespace test {

inline std::string directorScene(const eng::Registry& registry, const std::string& director,
                                 std::string_view leaveOut = {}) {
  using nlohmann::json;
  const eng::BehaviourClass* cls = registry.find(director);
  if (!cls) throw std::runtime_error("no director " + director);
  json fields = {{"class", director},
                 {"LevelText", "LevelText"},
                 {"LevelTextBlack", "LevelTextBlack"},
                 {"NewLevelAnim", "NewLevel"},
                 {"LoadScript", "LoadScript"}};
  json objects = json::array({
      {{"name", "LevelText"}, {"parts", {{{"type", "TextLabel"}}}}},
      {{"name", "LevelTextBlack"}, {"parts", {{{"type", "TextLabel"}}}}},
      {{"name", "NewLevel"}, {"parts", {{{"type", "AnimController"}}}}},
      {{"name", "LoadingPanel"},
       {"active", false},
       {"children", {{{"name", "Bar"}, {"parts", {{{"type", "SliderBar"}}}}}}}},
      {{"name", "LoadScript"},
       {"behaviours",
        {{{"class", "loadingScreen"},
          {"loadslide", "LoadingPanel/Bar"},
          {"loadingPanel", "LoadingPanel"},
          {"SceneName", "menu"},
          {"SceneName2", "menu"}}}}},
  });
  for (const eng::FieldInfo& f : cls->fields) {
    if (f.typeName != "Ref<SceneObject>" || fields.contains(f.name) || f.name == leaveOut) continue;
    objects.push_back({{"name", f.name}, {"active", false}});
    fields[f.name] = f.name;
  }
  objects.push_back({{"name", "Director"}, {"behaviours", json::array({fields})}});
  return json{{"objects", objects}}.dump();
}

}  // namespace test
