// Scene-file loader of NavAgent.
#include "engine/content/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSetup.h"
#include "engine/nav/NavSystem.h"

namespace eng {
namespace {
void number(const json& j, const char* key, float& v, float min, const LoadContext& c) {
  if (!j.contains(key)) return;
  loadIfPresent(j, key, v, c);
  if (!(v >= min)) c.at(key).fail("a number of at least " + std::to_string(min));
}
}  // namespace

void registerNavParts(Registry& r) {
  r.addPart<NavAgent>([](NavAgent& p, const json& j, const LoadContext& c) {
    expectKeys(j, c, {"speed", "angularSpeed", "acceleration", "stoppingDistance", "radius", "height", "destination"});
    number(j, "speed", p.speed, 0, c);
    number(j, "angularSpeed", p.angularSpeed, 0, c);
    number(j, "acceleration", p.acceleration, 0, c);
    number(j, "stoppingDistance", p.stoppingDistance, 0, c);
    number(j, "radius", p.radius, 0.01f, c);
    number(j, "height", p.height, 0.01f, c);
    if (auto it = j.find("destination"); it != j.end()) {
      Vec3 d;
      FieldCodec<Vec3>::load(d, *it, c.at("destination"));
      p.setDestination(d);
    }
  });
}

void installNavSystem(Runtime& runtime) {
  runtime.addSystemFactory([](Scene& s) { return std::make_unique<NavSystem>(s); });
}

}  // namespace eng
