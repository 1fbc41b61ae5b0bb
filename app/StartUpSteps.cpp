#include "app/StartUpSteps.h"

#include <cstddef>
#include <memory>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace app {
namespace {

// The steps still to run and where they stand.
struct Pending {
  std::vector<StartUpStep> steps;
  std::size_t next = 0;
};

#ifdef __EMSCRIPTEN__
void runNextAsTask(void* arg) {
  std::unique_ptr<Pending> pending(static_cast<Pending*>(arg));
  if (pending->steps[pending->next++]()) return;  // ended: the page has nothing more to start
  if (pending->next < pending->steps.size()) emscripten_async_call(runNextAsTask, pending.release(), 0);
}
#endif

}  // namespace

int runStartUp(std::vector<StartUpStep> steps, bool spread) {
  auto pending = std::make_unique<Pending>(Pending{std::move(steps)});
  while (pending->next < pending->steps.size()) {
    if (auto code = pending->steps[pending->next++]()) return *code;
#ifdef __EMSCRIPTEN__
    if (spread && pending->next < pending->steps.size()) {
      emscripten_async_call(runNextAsTask, pending.release(), 0);
      return 0;
    }
#else
    (void)spread;
#endif
  }
  return 0;
}

}  // namespace app
