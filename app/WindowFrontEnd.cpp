// The window front end: SDL2 window, OpenGL drawing, window input, sound and screenshots.
#include <iostream>

#include "app/FrontEnd.h"
#include "app/Program.h"

namespace app {

int FrontEnd::runWindow() {
  std::cerr << "castledrop: this build draws no window yet; run it with --headless\n";
  return kExitBadArguments;
}

}  // namespace app
