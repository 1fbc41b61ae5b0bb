/*
 * Builds the small mission scene that the tests play in, as JSON text for the world to load. The
 * builders make a pirate, a person or a throwable with default fields that a test can override;
 * Field::text() joins them to a fixed player, bandit, goal, body models, loader and canvas, and
 * open() loads the result and runs one frame. Objects refer to each other by name or path, so a
 * rename has to be made wherever that name is used. A test changes the Field before open() and
 * moves objects through the world after it.
 */
#include "MissionField.h"

namespace missiontest {
namespace {

json at3(eng::Vec3 v) { return {v.x, v.y, v.z}; }

// The body that pirates and persons share. The agent moves it, so its physics body is kinematic,
// and its capsule is a trigger that notices what it meets without pushing it. The order of the
// parts matters: person() reaches the capsule by its index, 2.
json guard(const std::string& name, eng::Vec3 at, const json& behaviour, bool outlined) {
  json behaviours = json::array({behaviour});
  if (outlined) behaviours.push_back({{"class", "Outline"}, {"outlineColor", "#101010"}, {"outlineChangedColor", "#ff2020"}});
  return {{"name", name},
          {"position", at3(at)},
          {"parts",
           {{{"type", "NavAgent"}, {"speed", 2}, {"radius", 0.4}},
            {{"type", "PhysicsBody"}, {"isKinematic", true}},
            {{"type", "CapsuleCollider"}, {"trigger", true}, {"radius", 0.8}, {"height", 2.2}, {"center", {0, 1.1, 0}}},
            {{"type", "AnimController"}, {"parameters", {{"run", false}, {"punch", "trigger"}}}}}},
          {"behaviours", behaviours},
          {"children",
           {{{"name", "Figure"}, {"parts", {{{"type", "MeshRenderer"}, {"mesh", "capsule"}}}}},
            {{"name", "Arrr"}, {"active", false}},
            {{"name", "White"}},
            {{"name", "Pyramid"}, {"active", false}}}}};
}

}  // namespace

// The paths are made from the name, so two pirates in one scene use their own arrow, figure and
// pyramid, while the body model, loader and end panel are shared.
json pirate(const std::string& name, eng::Vec3 at, const json& fields) {
  json b = {{"class", "PirateRunning"},     {"anim", name},          {"Pirate", name},
            {"Arrr", name + "/Arrr"},       {"PirateTransform", name + "/Figure"},
            {"MainPlayer", "Player"},       {"pyramidCheck", name + "/Pyramid"},
            {"PirateWhite", name + "/White"}, {"PersonBody", "Templates/PirateBody"},
            {"LoadScript", "LoadScript"},   {"EndCont", "Canvas/EndCont"}, {"bandit", {"Bandit"}}};
  // A field given by the test replaces the default of the same key whole and new keys are added,
  // so passing {"run", true} starts a pirate off running. A list such as bandit is replaced, not
  // extended.
  b.update(fields);
  return guard(name, at, b, true);
}

json person(const std::string& name, eng::Vec3 at, const json& fields) {
  // It stays put by default; a test that wants it moving from the load passes stay, run and
  // targetPlace itself.
  json b = {{"class", "PersonScript"}, {"Enemy", name},      {"anim", name},          {"stay", true},
            {"Pirate", name + "/Figure"}, {"MainPlayer", "Player"}, {"LoadScript", "LoadScript"},
            {"EndCont", "Canvas/EndCont"}};
  b.update(fields);
  json g = guard(name, at, b, false);
  // Index 2 is the capsule in guard()'s list of parts. This changes the person's own copy, so
  // pirates keep their radius of 0.8.
  g["parts"][2]["radius"] = 2.5;  // a person sees a thing coming from further away
  // With its centre left at 1.1, a height of 6 reaches up to 4.1, so a thing still in the air
  // above the person is noticed.
  g["parts"][2]["height"] = 6;
  return g;
}

json throwable(const std::string& name, eng::Vec3 at, bool thing, bool grabbed) {
  json behaviours = json::array({{{"class", "Outline"}},
                                 {{"class", "TargetAppear"}, {"Cross", name + "/Cross"}, {"Sphere", name + "/Sphere"},
                                  {"groundParticle", name + "/Dust"}, {"isItGrabbed", grabbed}},
                                 {{"class", "checkZombieOnCross"}}});
  // The two kinds differ in this last behaviour alone: a thing is what the bandit can be handed,
  // and the other sort gets Puff for both of its effects.
  if (thing) behaviours.push_back({{"class", "thingScript"}});
  else behaviours.push_back({{"class", "objectscript"}, {"burst", "Templates/Puff"}, {"what", "Templates/Puff"}});
  return {{"name", name},
          {"tag", "Throwable"},
          {"position", at3(at)},
          {"parts", {{{"type", "BoxCollider"}, {"size", {0.6, 0.6, 0.6}}}, {{"type", "PhysicsBody"}, {"mass", 2}}}},
          {"behaviours", behaviours},
          {"children",
           {{{"name", "Cross"}, {"active", false}},
            {{"name", "Sphere"}, {"active", false}},
            {{"name", "Dust"}, {"parts", {{{"type", "ParticleEffect"}, {"duration", 0.2}}}}},
            {{"name", "Seeker"},
             {"layer", "Ignore Raycast"},
             {"parts", {{{"type", "BoxCollider"}, {"trigger", true}, {"size", {1, 4, 1}}, {"center", {0, -2.2, 0}}}}}}}}};
}

// Builds the text afresh from the Field's members and changes none of them, so one Field can be
// opened again with the same result.
std::string Field::text() const {
  json objects = json::array();
  // 40 by 40 about the origin reaches 20 each way, so objects in a test should stay inside that;
  // the far corners at 18 still have ground under them.
  objects.push_back({{"name", "Ground"},
                     {"parts", {{{"type", "PlaneCollider"}, {"size", {40, 40}}, {"walkable", true}}}},
                     {"behaviours", {{{"class", "GroundScript"}, {"Persons", heard}}}}});
  // The pirates name Player, Bandit and the canvas panels, which are added further down, so the
  // order of this list need not follow who refers to whom.
  objects.push_back(pirateA);
  objects.push_back(pirateB);
  objects.push_back(personC);
  // A solid capsule, not a trigger: it is the guards' volumes that detect the player. It stands 16
  // from the bandit, so neither is in the other's way at the start.
  objects.push_back({{"name", "Player"},
                     {"position", {0, 0, -8}},
                     {"parts",
                      {{{"type", "PhysicsBody"}, {"isKinematic", true}},
                       {{"type", "CapsuleCollider"}, {"radius", 0.4}, {"height", 1.8}, {"center", {0, 0.9, 0}}}}},
                     {"behaviours", {{{"class", "MainPlayerScript"}, {"PlayerBody", "Templates/PlayerBody"}}}}});
  // Runs at 4, twice the guards' 2. LvlName and LvlNumber name the mission that follows a win, not
  // the one being played. The grab zone is a child and so moves along with the bandit, with its
  // own trigger, effect and behaviour.
  objects.push_back(
      {{"name", "Bandit"},
       {"position", {0, 0, 8}},
       {"parts",
        {{{"type", "NavAgent"}, {"speed", 4}, {"radius", 0.4}},
         {{"type", "PhysicsBody"}, {"isKinematic", true}},
         {{"type", "CapsuleCollider"}, {"radius", 0.4}, {"height", 1.8}, {"center", {0, 0.9, 0}}},
         {{"type", "AnimController"}, {"parameters", {{"run", false}}}}}},
       {"behaviours",
        {{{"class", "BanditScript"}, {"banditElasticBody", "Templates/BanditBody"}, {"anim", "Bandit"}, {"Bandit", "Bandit"},
          {"targetPoint", "CubeToRun"}, {"WinCont", "Canvas/WinCont"}, {"AreaGreen", "Bandit/Area"},
          {"LvlName", "mission2"}, {"LvlNumber", 1}}}},
       {"children",
        {{{"name", "Area"}, {"active", false}},
         {{"name", "Hands"}, {"active", false}},
         {{"name", "Zone"},
          {"parts",
           {{{"type", "PhysicsBody"}, {"isKinematic", true}},
            {{"type", "CapsuleCollider"}, {"trigger", true}, {"radius", 1.5}, {"height", 6}, {"center", {0, 3, 0}}},
            {{"type", "ParticleEffect"}, {"duration", 0.2}}}},
          {"behaviours",
           {{{"class", "BanditCylinderScript"}, {"thingInHands", "Bandit/Hands"}, {"Bandit", "Bandit"},
             {"Person", {"PirateA", "PirateB"}}, {"MoneyExplode", "Bandit/Zone"}}}}}}}});
  // The trigger's near face is at z = 14.5. The bandit, 0.4 in radius and starting at z = 8,
  // touches it after 6.1, about a second and a half at full speed.
  objects.push_back({{"name", "CubeToRun"},
                     {"position", {0, 0, 16}},
                     {"parts", {{{"type", "BoxCollider"}, {"trigger", true}, {"size", {3, 3, 3}}, {"center", {0, 1.5, 0}}}}}});
  // The parent is inactive, so these models do not run where they lie; otherwise PlayerBody would
  // count down to the end panel from the load. Scripts refer to them by path and put copies in the
  // scene.
  objects.push_back(
      {{"name", "Templates"},
       {"active", false},
       {"children",
        {{{"name", "PirateBody"}},
         {{"name", "BanditBody"}},
         {{"name", "Puff"}},
         {{"name", "PlayerBody"},
          {"parts",
           {{{"type", "PhysicsBody"}, {"mass", 60}, {"freezePosition", true}, {"freezeRotation", true}},
            {{"type", "BoxCollider"}, {"size", {0.6, 1.8, 0.6}}, {"center", {0, 0.9, 0}}}}},
          {"behaviours", {{{"class", "killTheMainPlayerScrip"}, {"EndCont", "Canvas/EndCont"}}}}}}}});
  // Both scene names are "mission", while the tests' own scene is called "Test", so an unwanted
  // load shows up as a changed name.
  objects.push_back({{"name", "LoadScript"},
                     {"behaviours",
                      {{{"class", "loadingScreen"}, {"loadslide", "Canvas/Loading/Bar"}, {"loadingPanel", "Canvas/Loading"},
                        {"SceneName", "mission"}, {"SceneName2", "mission"}}}}});
  // The panels start hidden, so a visible one means that a script has shown it. The guards, the
  // bandit, the body model and the loader reach them by these paths.
  objects.push_back(
      {{"name", "Canvas"},
       {"parts", {{{"type", "Canvas"}}}},
       {"children",
        {{{"name", "WinCont"}, {"active", false}},
         {{"name", "EndCont"}, {"active", false}},
         {{"name", "Loading"}, {"active", false}, {"children", {{{"name", "Bar"}, {"parts", {{{"type", "SliderBar"}}}}}}}}}}});
  // The test's own objects go in last and in the order given. Nothing checks their names, so one
  // should not repeat a name used above.
  for (const json& e : extra) objects.push_back(e);
  return json{{"objects", objects}}.dump();
}

// The frame lets the scripts begin before the test goes on. Settings a begin reads have to be
// stored before this call, and those a begin resets, such as pyramidCheck, after it.
void open(test::GameWorld& w, const Field& f) {
  w.loadText(f.text());
  w.frame();
}

}  // namespace missiontest
