// --dump in a window run: the same scene JSON as headless, at a real time and at exit.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "e2e/Run.h"

namespace {
using nlohmann::json;

TEST(WindowDump, WritesTheSceneAtATimeAndAtExit) {
  e2e::TempDir dir;
  // An `@0.5` suffix asks for the dump at that time; the path without one is written at exit.
  auto r = e2e::run(e2e::kGame, {"--scene", "FirstLocation", "--mute", "--seconds", "1.5", "--save", dir.file("s.sqlite3"),
                                 "--dump", dir.file("early.json") + "@0.5", "--dump", dir.file("end.json")});
  // Stops here on a failed run, since the files parsed below may not exist then.
  ASSERT_EQ(r.exitCode, 0) << r.err;
  for (const char* file : {"early.json", "end.json"}) {
    SCOPED_TRACE(file);
    const json dump = json::parse(e2e::readFile(dir.file(file)));
    EXPECT_EQ(dump["scene"], "FirstLocation");
    bool castle = false, caption = false;
    // The flags accumulate, so object order doesn't matter. Only `text` may be absent: `path` and
    // `name` are read with const operator[], which needs the key.
    for (const json& o : dump["objects"]) {
      castle = castle || o["path"] == "castle";
      caption = caption || (o["name"] == "LevelText" && o.contains("text"));
    }
    EXPECT_TRUE(castle);
    EXPECT_TRUE(caption);
  }
  const double early = json::parse(e2e::readFile(dir.file("early.json")))["realTime"];
  const double end = json::parse(e2e::readFile(dir.file("end.json")))["realTime"];
  // The first dump may land on a frame past 0.5, hence a lower bound.
  EXPECT_GE(early, 0.5);
  EXPECT_LT(early, end);
}

}  // namespace
