/*
 * Turns scene and camera state into answers about screen points. Glance::look gathers the camera
 * and the named objects in one pass, and firstPressable then tests only those gathered, so the
 * look must come first and ask for the same names. Stillness keeps the last camera pose between
 * calls and counts the looks that matched it.
 */
#include "app/bot/Screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/ViewCamera.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace app::bot {

bool insideScreen(eng::Vec2 p, eng::Vec2 screen, float margin) {
  return p.x >= margin && p.y >= margin && p.x <= screen.x - margin && p.y <= screen.y - margin;
}

void Glance::look(const eng::Scene& scene, std::span<const std::string_view> names) {
  camera = nullptr;
  named.clear();
  scene.forEachObject([&](eng::SceneObject& o) {
    // A tagged object without a camera part leaves this null, so the search goes on.
    if (!camera && o.tag() == "MainCamera") camera = o.part<eng::ViewCamera>();
    if (std::find(names.begin(), names.end(), o.name()) != names.end()) named.push_back(&o);
  });
  if (!camera) camera = eng::mainCamera(scene);
}

const eng::ViewCamera* gameCamera(const eng::Scene& scene) {
  Glance glance;
  glance.look(scene, {});
  return glance.camera;
}

std::optional<eng::Vec2> pressablePoint(const eng::SceneObject& o, const eng::UiSystem& ui, eng::Vec2 screen) {
  const auto* button = o.part<eng::Button>();
  const auto* rect = o.part<eng::UiRect>();
  if (!button || !rect || !ui.wouldPress(*button)) return std::nullopt;
  const auto corners = rect->screenCorners();
  const eng::Vec2 c = rect->screenCentre();
  const float area = std::abs((corners[2].x - corners[0].x) * (corners[2].y - corners[0].y));
  // The area is in square pixels: 9 by 11 gives 99 and is refused, 10 by 10 passes.
  if (area < 100 || !insideScreen(c, screen, 1)) return std::nullopt;
  return c;
}

std::optional<PressableButton> firstPressable(const Glance& glance, const eng::Scene& scene,
                                              std::span<const std::string_view> names, eng::Vec2 screen) {
  const auto* ui = scene.system<eng::UiSystem>();
  if (!ui) return std::nullopt;
  // Names form the outer loop, so their order outranks the scene's; an unpressable object gives
  // way to the next of the same name.
  for (std::string_view name : names)
    for (const eng::SceneObject* o : glance.named)
      if (o->name() == name)
        if (auto at = pressablePoint(*o, *ui, screen)) return PressableButton{name, *at};
  return std::nullopt;
}

bool Stillness::look(const eng::ViewCamera& camera) {
  const eng::Placement& p = camera.object().placement();
  // Compared with the previous look only, so a drift below these limits per look counts as still.
  const bool still = eng::distance(p.position(), at_) < 1e-3f && eng::distance(p.forward(), forward_) < 1e-4f;
  at_ = p.position();
  forward_ = p.forward();
  // Any movement starts the count again: with frames_ at 3, the third matching look in a row is
  // the first to return true.
  still_ = still ? still_ + 1 : 0;
  return still_ >= frames_;
}

float stickTravel(const eng::Joystick& stick, eng::Vec2 screen) {
  // The search starts at the stick itself and stops at the nearest canvas above it.
  for (const eng::Placement* p = &stick.object().placement(); p; p = p->parent())
    if (const auto* canvas = p->object().part<eng::Canvas>()) return stick.radius * canvas->scaleFor(screen);
  return stick.radius;
}

eng::Vec2 clearPoint(const eng::UiSystem* ui, eng::Vec2 at, eng::Vec2 screen) {
  if (!ui || !ui->buttonAt(at)) return at;
  // Tries fifteen fixed points, side edges before the middle of each row: on a 1000 by 500 screen
  // the first is (30, 250). If buttons cover them all, the original point comes back, still over
  // its button.
  for (float y : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f})
    for (float x : {0.03f, 0.97f, 0.5f})
      if (eng::Vec2 p{x * screen.x, y * screen.y}; !ui->buttonAt(p)) return p;
  return at;
}

}  // namespace app::bot
