// The prototypes playground drawn in a window through the command line: the gallery's outline
// post-effect rings its exhibits in its colour, and the drag yard draws the hand icon over what the
// right button holds.
#include <gtest/gtest.h>

#include <string>

#include "e2e/Run.h"
#include "window/Png.h"

namespace {

window::Png shoot(const std::string& script, const char* at, const char* seconds) {
  e2e::TempDir dir;
  e2e::writeFile(dir.file("in.jsonl"), script);
  const std::string shot = dir.file("shot.png");
  // Paced by frames (--fps): on a busy machine a frame may take a third of a second, and the
  // script's moments would fall between others' frames than on an idle one.
  auto r = e2e::run(e2e::kGame, {"--scene", "third", "--mute", "--save", dir.file("s.sqlite3"), "--input",
                                 dir.file("in.jsonl"), "--screenshot", shot + "@" + at, "--seconds", seconds, "--fps",
                                 "60"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return window::readPng(shot);
}

TEST(PlaygroundWindow, TheGallerysExhibitsOnTheOutlineLayerAreRingedInOrange) {
  const window::Png img = shoot(R"({"t":0.2,"press":"OutlineTab"})" "\n", "1.0", "1.2");
  ASSERT_TRUE(img.data);
  // The effect's colour, #ffb020, around the statue (left), the cone (middle) and the duck (right).
  EXPECT_GT(img.count(0xff, 0xb0, 0x20, 14, 0, 300, 180, 600), 150);
  EXPECT_GT(img.count(0xff, 0xb0, 0x20, 14, 180, 250, 360, 520), 150);
  EXPECT_GT(img.count(0xff, 0xb0, 0x20, 14, 360, 300, 540, 520), 100);
  // The grey ball on the right pedestal is on another layer: none of the colour on it.
  EXPECT_EQ(img.count(0xff, 0xb0, 0x20, 14, 420, 470, 470, 520), 0);
}

TEST(PlaygroundWindow, TheHandIconIsDrawnOverTheHeldBall) {
  // The yard's ball lies at (0.531, 0.398) of the screen: (287, 578) of the window.
  const std::string script = R"({"t":0.2,"press":"DragTab"})" "\n"
                             R"({"t":0.6,"pointer":"move","x":0.531,"y":0.398})" "\n"
                             R"({"t":0.8,"mouse":"right","state":"down","x":0.531,"y":0.398})" "\n";
  const window::Png img = shoot(script, "1.1", "1.3");
  ASSERT_TRUE(img.data);
  // The hand (#1f2a44) hangs from the ball's centre down to the right, and nowhere else in the
  // yard between the card and the anvil (whose dark faces come close to it).
  const long onBall = img.count(0x1f, 0x2a, 0x44, 16, 270, 550, 390, 645);
  EXPECT_GT(onBall, 300);
  EXPECT_EQ(img.count(0x1f, 0x2a, 0x44, 16, 0, 240, 540, 645), onBall);
}

}  // namespace
