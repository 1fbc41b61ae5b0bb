// The prototypes playground ("third") as built from its files.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/ViewCamera.h"
#include "game/proto/Playground.h"
#include "support/GameWorld.h"

namespace {

TEST(PlaygroundContent, TheGallerysSilhouetteCameraSeesAsItsMainCameraDoes) {
  test::GameWorld w;
  w.open("third");
  w.frame();
  w.scene().findByName("HUD")->behaviour<game::playground>()->Show(4);
  w.frame();
  const eng::ViewCamera& eye = *w.object("Gallery/Eye").part<eng::ViewCamera>();
  const eng::ViewCamera& shapes = *w.object("Gallery/Eye/Silhouettes").part<eng::ViewCamera>();
  EXPECT_EQ(eng::mainCamera(w.scene()), &eye);
  EXPECT_EQ(shapes.fieldOfView, eye.fieldOfView);
  EXPECT_EQ(shapes.farClip, 11);
}

}  // namespace
