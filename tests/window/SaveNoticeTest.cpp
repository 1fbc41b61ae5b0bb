// The notice a player sees while progress is not being saved: drawn in white at the top of the
// window while another program holds the save, and not drawn otherwise.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stb_image.h>

#include <memory>
#include <string>

#include "e2e/Run.h"

namespace {

// White pixels in the band at the top of a 540 x 960 screenshot where notices stand.
int whiteAtTheTop(const std::string& png) {
  int w = 0, h = 0, channels = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> data{stbi_load(png.c_str(), &w, &h, &channels, 3), stbi_image_free};
  if (!data) return -1;
  int white = 0;
  for (int y = 8; y < 38 && y < h; ++y)
    for (int x = 8; x < w - 8; ++x) {
      const unsigned char* p = data.get() + (static_cast<std::size_t>(y) * w + x) * 3;
      if (p[0] > 230 && p[1] > 230 && p[2] > 230) ++white;
    }
  return white;
}

int shot(const e2e::TempDir& dir, const std::string& name, bool locked) {
  const std::string save = dir.file(name + ".sqlite3");
  EXPECT_EQ(e2e::run(e2e::kTestHost, {"--headless", "--scene", "EngineSmoke", "--save", save, "--seconds", "1"}).exitCode,
            0);
  sqlite3* other = nullptr;
  EXPECT_EQ(sqlite3_open(save.c_str(), &other), SQLITE_OK);
  if (locked) {
    sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  const std::string png = dir.file(name + ".png");
  auto r = e2e::run(e2e::kTestHost, {"--scene", "RenderDemo", "--screenshot", png + "@1", "--seconds", "1.5", "--mute",
                                     "--save", save});
  sqlite3_close(other);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return whiteAtTheTop(png);
}

TEST(SaveNotice, ShowsAtTheTopOfTheWindowWhileTheSaveCannotBeWritten) {
  e2e::TempDir dir;
  const int free = shot(dir, "free", false);
  const int locked = shot(dir, "locked", true);
  ASSERT_GE(free, 0);
  ASSERT_GE(locked, 0);
  EXPECT_GT(locked, free + 150) << "free " << free << ", locked " << locked;
}

}  // namespace
