#pragma once
// Small scenes for the house's behaviours: open ground with a skeleton that chases a target (its
// agent, kinematic body, capsule, animator and axe sound, steered by SkeletonSteering and
// Skeleton), the point it flees to while stunned, and the templates its reactions copy.
#include <string>

#include <nlohmann/json.hpp>

namespace house_test {

using nlohmann::json;

// The skeleton's animator: the parameters the house sets on it and no machine.
inline json skeletonAnimator() {
  return {{"type", "AnimController"},
          {"parameters",
           {{"walk", false}, {"startwalk", "trigger"}, {"cut", "trigger"}, {"clean", "trigger"},
            {"attack", "trigger"}, {"dead", "trigger"}}}};
}

inline json ground() {
  return {{"name", "Ground"}, {"parts", {{{"type", "PlaneCollider"}, {"size", {80, 80}}, {"walkable", true}}}}};
}

inline json point(const std::string& name, float x, float y, float z, bool active = true) {
  return {{"name", name}, {"active", active}, {"position", {x, y, z}}};
}

// A body the skeleton may bump into, far from everything, with the throwable behaviour or not.
inline json bumpable(const std::string& name, float x, bool throwable) {
  json o = {{"name", name},
            {"position", {x, 5, -30}},
            {"parts", {{{"type", "PhysicsBody"}, {"isKinematic", true}}, {{"type", "BoxCollider"}}}}};
  if (throwable) o["behaviours"] = {{{"class", "objectscript"}, {"burst", "Effect"}, {"what", "Remains"}}};
  return o;
}

// The skeleton at `at` chasing "Target" at speed 2.1, fleeing to "Refuge" while stunned.
inline json skeleton(float x = 0, float z = 0) {
  return {{"name", "Skeleton"},
          {"position", {x, 0, z}},
          {"parts",
           {{{"type", "NavAgent"}, {"speed", 2.1}, {"radius", 0.4}},
            {{"type", "PhysicsBody"}, {"isKinematic", true}},
            {{"type", "CapsuleCollider"}, {"radius", 0.4}, {"height", 1.8}, {"center", {0, 0.9, 0}}},
            skeletonAnimator(),
            {{"type", "SoundSource"}, {"sound", "swish"}}}},
          {"behaviours",
           {{{"class", "EnemyBehavior"}, {"Enemy", "Skeleton"}, {"anim", "Skeleton"}, {"player", "Target"}, {"pp", "Refuge"}},
            {{"class", "skeletonscript"}, {"skelanim", "Skeleton"}, {"blade", "Skeleton"}, {"speedpoof", "Poof"}}}}};
}

// Ground, the skeleton, its target 20 m ahead, its refuge 20 m behind, and the templates.
inline json chaseObjects() {
  return json::array({ground(), point("Target", 0, 0, 20), point("Refuge", 0, 0, -20), point("Effect", 0, 0, 0, false),
                      point("Remains", 0, 0, 0, false), point("Poof", 0, 0, 0, false), skeleton()});
}

inline std::string sceneOf(const json& objects) { return json{{"objects", objects}}.dump(); }

}  // namespace house_test
