// Fuzzes the scene, prefab and material loader: the input is a scene file (its first byte picks
// how it is read: as a scene, as the root object of a prefab, or as a material). Content errors
// are the expected answer to bad data; anything else (a crash, another exception, a hang, a leak)
// is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/content/SceneBuilder.h"
#include "engine/content/SceneLoader.h"
#include "engine/render/Material.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  fuzz::FuzzWorld& w = fuzz::world();
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    switch (data[0] % 3) {
      case 0:
      case 1: {
        // As a scene, or as the one object of a prefab placed in a scene.
        const std::string scene = data[0] % 3 == 0 ? text : "{\"objects\":[" + text + "]}";
        eng::ParsedScene parsed = eng::parseSceneText(w.catalogue, "Fuzz", scene);
        auto built = w.runtime->loader().build(parsed);
        for (auto& s : built->systems()) s->prepare();
        w.runtime->switchTo(std::move(built));
        w.runtime->frame(1.0 / 30);
        w.runtime->switchTo(nullptr);
        break;
      }
      case 2: {
        eng::Scene* scene = w.runtime->scene();
        std::unique_ptr<eng::Scene> own;
        if (!scene) {
          own = w.runtime->makeScene("Materials");
          scene = own.get();
        }
        nlohmann::json doc = eng::parseJsonText(text, "Fuzz");
        eng::LoadContext c(*scene, w.registry, w.catalogue, "Fuzz", nullptr, {});
        eng::materialFromJson("Fuzz", doc, c);
        break;
      }
    }
  } catch (const eng::ContentError&) {
  }
  return 0;
}
