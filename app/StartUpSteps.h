#pragma once
// StartUpSteps: the program's start-up as a list of steps, run one after the other. On the
// desktop (and in any headless run) they all run within the call. In the browser the start-up
// (the classes registered, the content indexed, the save opened, the first scene built) is work
// of several hundred milliseconds on a phone; run as one task it would hold the page's main thread
// all that while, so there each step after the first is a task of its own (a zero-delay timeout)
// and the call returns after the first.
//
// A step returns an exit code to end the start-up there, or nothing to go on. The steps share
// what they make through what they capture (held by the steps, so it lives as long as they run).
#include <functional>
#include <optional>
#include <vector>

namespace app {

using StartUpStep = std::function<std::optional<int>()>;

// Runs the steps; the exit code of the step that ended the start-up (the last one's, or 0).
// With `spread`, only the first step runs within the call and 0 is returned once it has gone on;
// the rest follow as tasks of the page (the browser build only).
int runStartUp(std::vector<StartUpStep> steps, bool spread);

}  // namespace app
