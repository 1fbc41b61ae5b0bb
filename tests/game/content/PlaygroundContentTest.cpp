// The prototypes playground ("third") as built from its files.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/render/ViewCamera.h"
#include "game/proto/AgeRoller.h"
#include "game/proto/Playground.h"
#include "game/proto/ProtoNames.h"
#include "support/GameWorld.h"

namespace {

// The event carries a name and no position, and the frame run here lets the input take it in
// before the caller checks the result.
void press(test::GameWorld& w, const char* name) {
  eng::InputEvent e;
  e.kind = eng::InputEvent::Kind::Press;
  e.name = name;
  w.runtime->input().queue(e);
  w.frame();
}

// Each tab, pressed by its name, shows its corner, whose camera is then the main one; the way
// back leads to the menu.
TEST(PlaygroundContent, EachTabShowsItsCornerWithItsCameraAndMenuLeadsBack) {
  test::GameWorld w;
  w.open("third");
  w.frame();
  const char* corners[] = {"Range", "Followers", "Yard", "Studio", "Gallery"};
  // This order visits each index once and never repeats one in a row, so each press has to change
  // the corner shown.
  for (int shown : {1, 4, 2, 0, 3}) {
    press(w, game::proto::kCornerTabs[shown]);
    // Checking the five corners after each press also catches a tab that shows its own corner but
    // leaves the previous one on.
    for (int c = 0; c < 5; ++c) EXPECT_EQ(w.object(corners[c]).activeSelf(), c == shown) << game::proto::kCornerTabs[shown];
    EXPECT_EQ(eng::mainCamera(w.scene()), w.object(std::string(corners[shown]) + "/Eye").part<eng::ViewCamera>());
  }
  // The loop ended on Studio, so Followers is brought back before its booth is used.
  press(w, game::proto::kCornerTabs[1]);
  auto& booth = *w.object("Followers/AgeBooth").behaviour<game::AgeRoller>();
  const int before = booth.currentAge();
  int changes = 0;
  for (int i = 0; i < 5; ++i) {
    press(w, game::proto::kRollButton);
    // Each roll is compared with the age before the first one, so a single roll of five ending
    // elsewhere is enough.
    changes += booth.currentAge() != before ? 1 : 0;
  }
  EXPECT_GT(changes, 0);
  press(w, game::proto::kMenuButton);
  w.frame();
  EXPECT_EQ(w.scene().name(), "menu");
}

TEST(PlaygroundContent, TheGallerysSilhouetteCameraSeesAsItsMainCameraDoes) {
  test::GameWorld w;
  w.open("third");
  w.frame();
  // Index 4 is the Gallery, opened here by a direct call instead of its tab.
  w.scene().findByName("HUD")->behaviour<game::Playground>()->Show(4);
  w.frame();
  const eng::ViewCamera& eye = *w.object("Gallery/Eye").part<eng::ViewCamera>();
  const eng::ViewCamera& shapes = *w.object("Gallery/Eye/Silhouettes").part<eng::ViewCamera>();
  EXPECT_EQ(eng::mainCamera(w.scene()), &eye);
  EXPECT_EQ(shapes.fieldOfView, eye.fieldOfView);
  EXPECT_EQ(shapes.farClip, 11);
}

}  // namespace
