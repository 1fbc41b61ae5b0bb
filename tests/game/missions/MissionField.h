#pragma once
// A small rescue-mission field for the guards and the bandit: walkable ground that hears landings
// (GroundScript, its pirates listed), two pirates left and right of the middle, a person far to
// the side, the player near the bottom, the bandit near the top with its grab zone, the getaway
// spot "CubeToRun" beyond it, the templates (the bodies left behind, a burst), the fade loader
// (it reloads "mission") and the panels. Things to throw are added by the tests.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/Vec3.h"
#include "support/GameWorld.h"

namespace missiontest {

using nlohmann::json;

// A guard: its class and fields merged into the defaults, at `at`.
json pirate(const std::string& name, eng::Vec3 at, const json& fields = json::object());
json person(const std::string& name, eng::Vec3 at, const json& fields = json::object());
// Something to throw above `at`: a crate with objectscript, or with `thing` a thing (thingScript,
// no objectscript). Both carry the aim marker and the highlighter of the grab.
json throwable(const std::string& name, eng::Vec3 at, bool thing, bool grabbed = false);

struct Field {
  json pirateA = pirate("PirateA", {-3, 0, 0});
  json pirateB = pirate("PirateB", {3, 0, 0});
  json personC = person("PersonC", {12, 0, -2});
  json heard = json::array({"PirateA", "PirateB"});  // GroundScript.Persons
  json extra = json::array();                        // more objects
  std::string text() const;
};

// Opens the field in the world and runs its first frame.
void open(test::GameWorld& w, const Field& f = {});

}  // namespace missiontest
