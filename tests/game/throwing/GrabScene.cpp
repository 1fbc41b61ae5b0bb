/*
 * Assembles the JSON scene for the grab tests from fixed text and two optional pieces. Objects
 * refer to each other by path, so renaming one means changing each path that names it.
 */
#include "GrabScene.h"

namespace grabtest {

// The paths here must match the objects in battleField, and the tag "Grab" is what the barrel
// carries.
const char* const kGrabUP = R"({"class": "GrabUP", "tags": ["Crate", "Grab"], "_camera": "Camera", "height": 3,
    "player": "Player", "boyAnim": "Player/Boy", "girlAnim": "Player/Girl", "handTraj": "HandLine",
    "handPart": "Player/Hand"})";

// barrelExtra lands directly behind the barrel's last behaviour, so it must begin with a comma. An
// empty controller selects kGrabUP; a given one stands alone in its list and needs no comma.
std::string battleField(const std::string& barrelExtra, const std::string& controller) {
  return R"({"objects": [
  {"name": "Camera", "position": [0, 10, 0], "euler": [90, 0, 0], "parts": [{"type": "ViewCamera", "fov": 60}]},
  {"name": "Ground", "parts": [{"type": "PlaneCollider", "size": [8, 8]}]},
  {"name": "Barrel", "tag": "Grab", "position": [0, 0.5, -2.7],
   "parts": [{"type": "BoxCollider"}, {"type": "PhysicsBody", "mass": 2}, {"type": "MeshRenderer", "mesh": "box"}],
   "behaviours": [{"class": "Outline"}, {"class": "TargetAppear", "Cross": "Barrel/Cross", "Sphere": "Barrel/Sphere"},
                  {"class": "checkZombieOnCross"})" +
         barrelExtra + R"(],
   "children": [{"name": "Cross", "active": false}, {"name": "Sphere", "active": false}]},
  {"name": "Player", "position": [0, 0, -6], "children": [
    {"name": "Boy", "parts": [{"type": "AnimController"}]},
    {"name": "Girl", "parts": [{"type": "AnimController"}]},
    {"name": "Hand", "position": [0.5, 1, 0], "parts": [{"type": "ParticleEffect", "loop": true}]}]},
  {"name": "BurstButton", "active": false},
  {"name": "HandLine", "parts": [{"type": "LinePath"}], "behaviours": [{"class": "lineBetweenObjects", "cube": "Player/Hand"}]},
  {"name": "Grabber", "position": [0, 0, -6], "behaviours": [)" +
         (controller.empty() ? std::string(kGrabUP) : controller) + R"(]}
]})";
}

}  // namespace grabtest
