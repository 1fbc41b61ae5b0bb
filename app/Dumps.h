#pragma once
// --dump FILE[@T]: writes the scene as JSON (engine/content/SceneDump.h) after the first frame
// at or after real time T, or at the end of the run; a time the run never reached gets a warning.
#include <cstddef>
#include <string>
#include <vector>

#include "app/Options.h"

namespace eng {
class Catalogue;
class Runtime;
}  // namespace eng

namespace app {

class Dumps {
 public:
  Dumps(std::vector<DumpAt> dumps, const eng::Catalogue& catalogue);
  // After each frame: the dumps whose time has come.
  void afterFrame(eng::Runtime& rt);
  // The run is over: the dumps asked for at exit.
  void atExit(eng::Runtime& rt);

 private:
  void write(eng::Runtime& rt, const std::string& file);

  std::vector<DumpAt> timed_;  // by time
  std::vector<std::string> atExit_;
  std::size_t next_ = 0;
  const eng::Catalogue* catalogue_;
};

}  // namespace app
