// The game in a window takes the window's shape: it opens at the screen asked for (--size, the
// window half of it), and once the window is resized to another shape the screen becomes the
// window's, at the scale it opened at, so the picture fills the window without bands.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Program.h"
#include "e2e/Run.h"
#include "engine/runtime/Runtime.h"

namespace {

TEST(WindowShape, TheScreenTakesTheWindowsShapeWhenItIsResized) {
  e2e::TempDir dir;
  std::vector<eng::Vec2> screens;
  app::HostAdditions host;
  host.feedInput = [&](eng::Runtime& rt) {
    screens.push_back(rt.screenSize());
    if (screens.size() == 10) SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 800, 450);  // turned to landscape
  };
  const std::string save = dir.file("s.sqlite3");
  std::vector<std::string> args{"castledrop", "--scene", "MenuForDeveloping", "--size", "1080x1920", "--mute",
                                "--seconds", "1.5", "--save", save};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  ASSERT_EQ(app::runMain(static_cast<int>(argv.size()), argv.data(), host), 0);
  ASSERT_GT(screens.size(), 30u);
  EXPECT_EQ(screens[5].x, 1080);
  EXPECT_EQ(screens[5].y, 1920);
  EXPECT_EQ(screens.back().x, 1600) << "the window's 800 x 450 at the two screen pixels a window pixel it opened with";
  EXPECT_EQ(screens.back().y, 900);
}

}  // namespace
