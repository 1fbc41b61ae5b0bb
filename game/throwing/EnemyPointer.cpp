#include "game/throwing/EnemyPointer.h"

#include <algorithm>
#include <limits>

#include "engine/core/Placement.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ViewCamera.h"

namespace game {

void EnemyPointer::reflect(eng::ClassBuilder<EnemyPointer>& c) {
  ENG_FIELD(c, _playerTransform).hint("where the enemy is seen from");
  ENG_FIELD(c, _camera).hint("whose view decides what is off screen");
  ENG_FIELD(c, _pointerIconTransform).hint("the arrow's placement on the overlay, in pixels");
  ENG_FIELD(c, _icon).hint("the arrow, shown only while the enemy is off screen");
}

void EnemyPointer::begin() { startDistance_ = eng::distance(placement().position(), _playerTransform->position()); }

void EnemyPointer::tick() {
  const eng::Vec3 self = placement().position();
  // The view that shows the field: `_camera`, or, while it is switched off (joystick control's
  // camera took over), the main camera, seen from the point of the ground it looks at.
  eng::ViewCamera* camera = _camera.get();
  eng::Vec3 from = _playerTransform->position();
  if (!camera->object().activeInHierarchy())
    if (eng::ViewCamera* main = eng::mainCamera(scene())) {
      camera = main;
      from = groundAhead(main->object().placement());
    }
  distance_ = eng::distance(self, from);
  nearness_ = kFullSize - distance_ / startDistance_;

  const float size = nearness_ >= kMinSize ? nearness_ : kFarSize;
  _icon->placement().setLocalScale({size, size, size});

  // Where the line from the player to the enemy leaves the view: the nearest of the side planes.
  const eng::Vec3 toEnemy = self - from;
  const eng::Ray ray(from, toEnemy);
  const auto planes = camera->planes();
  float nearest = std::numeric_limits<float>::infinity();
  int edge = 0;
  for (int i = 0; i < 4; ++i)
    if (auto d = planes[static_cast<std::size_t>(i)].raycast(ray); d && *d < nearest) {
      nearest = *d;
      edge = i;
    }
  const float length = toEnemy.length();
  const eng::Vec3 arrowAt = ray.at(std::clamp(nearest, 0.0f, length));

  _pointerIconTransform->setPosition(camera->worldToScreen(arrowAt));
  _pointerIconTransform->setRotation(iconRotation(edge));
  _icon->setActive(length > nearest);
}

eng::Vec3 EnemyPointer::groundAhead(const eng::Placement& view) {
  const eng::Vec3 at = view.position(), ahead = view.forward();
  if (ahead.y >= -1e-3f) return {at.x, 0, at.z};
  return at + ahead * (at.y / -ahead.y);
}

eng::Quat EnemyPointer::iconRotation(int planeIndex) {
  switch (planeIndex) {
    case 0: return eng::Quat::euler(0, 0, 90);
    case 1: return eng::Quat::euler(0, 0, -90);
    case 2: return eng::Quat::euler(0, 0, 180);
    case 3: return eng::Quat::euler(0, 0, 0);
    default: return eng::Quat::identity();
  }
}

}  // namespace game
