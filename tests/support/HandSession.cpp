// castledrop_handsession: castledrop with a person's hand playing (HandPlayer), for recording a
// session played at a person's pace as an input script. The arguments are castledrop's; with
// --record the script it writes replays through --input to the same game. The first location's
// session, played from a fresh save until the second location opens:
//   castledrop_handsession --headless --save /tmp/hand.sqlite3 --until-scene SecondLocation
//     --seconds 600 --record tests/e2e/scripts/FirstLocationByHand.jsonl
#include "app/Program.h"
#include "support/HandPlayer.h"

int main(int argc, char** argv) {
  test::HandPlayer hand(7);
  app::HostAdditions host;
  host.feedInput = [&hand](eng::Runtime& rt) { hand.feed(rt); };
  return app::runMain(argc, argv, host);
}
