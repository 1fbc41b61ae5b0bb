#pragma once
// Physics2DWorld: the scene's 2D physics on Box2D, a scene system. Each physics step it makes
// the library objects of parts that became active, teleports bodies moved by code, applies
// movePosition, steps Box2D by dt and writes the dynamic bodies back to their objects (x, y and
// the turn about z; z stays). Settings: "gravity2D": [x, y], default (0, -9.81).
#include <memory>

#include "engine/core/SceneSystem.h"
#include "engine/math/Vec3.h"

namespace eng {

class Collider2D;
class PhysicsBody2D;

class Physics2DWorld : public SceneSystem {
 public:
  explicit Physics2DWorld(Scene& scene);
  ~Physics2DWorld() override;

  void prepare() override;
  void sceneStarted() override;
  void fixedStep(float dt) override;

  Vec2 gravity() const { return gravity_; }
  void setGravity(Vec2 g);
  // The collider containing the point (the first made, if several), or null, as the scene stands
  // now. A query never changes the simulation.
  Collider2D* overlapPoint(Vec2 point);

  // Internal, called by the parts.
  void addCollider(Collider2D& c);
  void removeCollider(Collider2D& c);
  void colliderChanged(Collider2D& c);
  void addBody(PhysicsBody2D& b);
  void removeBody(PhysicsBody2D& b);
  void bodyChanged(PhysicsBody2D& b);
  Vec2 bodyVelocity(const PhysicsBody2D& b) const;
  void setBodyVelocity(PhysicsBody2D& b, Vec2 v);
  void moveBody(PhysicsBody2D& b, Vec2 position);

 private:
  struct Impl;
  void configure(bool strict);
  Impl& impl();

  std::unique_ptr<Impl> impl_;
  Vec2 gravity_{0, -9.81f};
  bool configured_ = false;
};

}  // namespace eng
