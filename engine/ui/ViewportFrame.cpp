/*
 * Gives a camera the part of the screen that an interface element covers, as fractions of the
 * screen's size.
 */
#include "engine/ui/ViewportFrame.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ViewCamera.h"
#include "engine/ui/UiRect.h"

namespace eng {

std::unique_ptr<Part> ViewportFrame::clone(SceneObject& to) const { return clonePart(*this, to); }

void ViewportFrame::remap(const CloneMap& map) { camera = remapRef(camera, map); }

void ViewportFrame::frame(Vec2 screen) const {
  ViewCamera* c = camera.get();
  const UiRect* rect = object().part<UiRect>();
  if (!c || !rect || screen.x <= 0 || screen.y <= 0) return;
  const Rect r = rect->screenBounds();
  // A rect at x 480 and 960 wide on a 1920-wide screen gives x 0.25 and w 0.5.
  const Rect viewport{r.x / screen.x, r.y / screen.y, r.w / screen.x, r.h / screen.y};
  if (!(c->viewport == viewport)) c->viewport = viewport;
}

}  // namespace eng
