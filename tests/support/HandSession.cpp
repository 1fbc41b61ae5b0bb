// castledrop_handsession: castledrop with a person's hand playing, for recording a session played
// at a person's pace as an input script. The arguments are castledrop's, and first, optionally,
// `--beginner SEED`: a beginner's hand (BeginnerHand) with that seed instead of the steady hand
// (HandPlayer). With --record the script it writes replays through --input to the same game. The
// first location's sessions, played from a fresh save until the second location opens:
//   castledrop_handsession --headless --save hand.sqlite3 --until-scene SecondLocation
//     --seconds 600 --record tests/e2e/scripts/FirstLocationByHand.jsonl
//   castledrop_handsession --beginner 3 --headless --seed 3 --save b3.sqlite3
//     --until-scene SecondLocation --seconds 900 --record tests/e2e/scripts/BeginnerSeed3.jsonl
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Program.h"
#include "support/BeginnerHand.h"
#include "support/HandPlayer.h"

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  app::HostAdditions host;
  test::HandPlayer steady(7);
  std::optional<test::BeginnerHand> beginner;
  if (args.size() > 2 && std::string(args[1]) == "--beginner") {
    beginner.emplace(std::strtoull(args[2], nullptr, 10));
    args.erase(args.begin() + 1, args.begin() + 3);
    host.feedInput = [&beginner](eng::Runtime& rt) { beginner->feed(rt); };
  } else {
    host.feedInput = [&steady](eng::Runtime& rt) { steady.feed(rt); };
  }
  return app::runMain(static_cast<int>(args.size()), args.data(), host);
}
