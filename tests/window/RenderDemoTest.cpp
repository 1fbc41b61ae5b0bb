// The render demo through the command line in a window: a screenshot at one second that shows
// the scene, its outline and its text.
#include <gtest/gtest.h>

#include <set>

#include "e2e/Run.h"
#include "window/Png.h"

namespace {
using window::readPng;

TEST(RenderDemo, TheScreenshotShowsTheSceneWithItsOutline) {
  e2e::TempDir dir;
  std::string shot = dir.file("out.png");
  auto r = e2e::run(e2e::kTestHost, {"--scene", "RenderDemo", "--screenshot", shot + "@1", "--seconds", "2", "--mute",
                                     "--save", dir.file("save.sqlite3")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const window::Png img = readPng(shot);
  ASSERT_TRUE(img.data) << "no PNG at " << shot << ": " << r.err;
  EXPECT_EQ(img.w, 540);
  EXPECT_EQ(img.h, 960);

  // Not blank: many colours.
  std::set<int> colours;
  for (int y = 0; y < img.h; y += 3)
    for (int x = 0; x < img.w; x += 3) {
      const unsigned char* p = img.at(x, y);
      colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
    }
  EXPECT_GT(colours.size(), 200u);

  // The crate's outline (#ff2bd6) rings it: plenty of outline pixels, and the middle of the
  // ring is the crate's own orange, not outline.
  long n = 0, sx = 0, sy = 0;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      const unsigned char* p = img.at(x, y);
      if (std::abs(p[0] - 0xff) < 12 && std::abs(p[1] - 0x2b) < 12 && std::abs(p[2] - 0xd6) < 12) {
        ++n;
        sx += x;
        sy += y;
      }
    }
  ASSERT_GT(n, 400);
  const unsigned char* centre = img.at(static_cast<int>(sx / n), static_cast<int>(sy / n));
  EXPECT_GT(centre[0], 150);  // orange: strong red, some green, little blue
  EXPECT_LT(centre[2], 90);
  EXPECT_FALSE(std::abs(centre[1] - 0x2b) < 12 && std::abs(centre[2] - 0xd6) < 12);

  // The white title is drawn across the top.
  int white = 0;
  for (int y = 40; y < 110; ++y)
    for (int x = 60; x < 480; ++x) {
      const unsigned char* p = img.at(x, y);
      if (p[0] > 240 && p[1] > 240 && p[2] > 240) ++white;
    }
  EXPECT_GT(white, 800);
}

TEST(RenderDemo, AScreenshotBeyondTheRunIsAWarning) {
  e2e::TempDir dir;
  auto r = e2e::run(e2e::kTestHost, {"--scene", "RenderDemo", "--screenshot", dir.file("late.png") + "@5", "--seconds",
                                     "0.2", "--mute", "--save", dir.file("save.sqlite3")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("no screenshot"), std::string::npos) << r.err;
}

}  // namespace
