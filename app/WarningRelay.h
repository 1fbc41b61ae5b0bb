#pragma once
// Carries the save's warnings to the runtime's log (which echoes them to stderr) once there is
// one. Warnings that come before (the save opens first) wait for it; after detach(), when the
// log is about to go, they go straight to stderr. The relay outlives the save it listens to.
#include <string>
#include <vector>

namespace eng {
class Log;
}

namespace app {

class WarningRelay {
 public:
  WarningRelay() = default;
  ~WarningRelay();  // what never reached a log goes to stderr
  WarningRelay(const WarningRelay&) = delete;
  WarningRelay& operator=(const WarningRelay&) = delete;

  void attach(eng::Log& log);  // hands over the warnings so far
  void detach();
  void operator()(const std::string& message);

 private:
  eng::Log* log_ = nullptr;
  std::vector<std::string> waiting_;
};

}  // namespace app
