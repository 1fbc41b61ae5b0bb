/*
 * Runs the game frame by frame and decides when the run ends and with which exit code. The
 * constructor hooks the input sources into the runtime; step then advances one frame, updates the
 * texts, records applied input and writes due dumps. runHeadless repeats step until it reports the
 * end, then writes the exit dumps.
 */
#include "app/FrontEnd.h"

#include <cmath>
#include <iostream>

#include "app/Program.h"
#include "engine/core/JsonText.h"

namespace app {

FrontEnd::FrontEnd(Program& program, std::vector<ScriptLine> script)
    : program_(program), script_(std::move(script)), dumps_(program.options.dumps, program.catalogue) {
  if (!program.options.recordFile.empty()) {
    record_.open(program.options.recordFile, std::ios::out | std::ios::trunc);
    if (!record_) program.runtime->log().warning("cannot write the input record " + program.options.recordFile);
  }
  if (program.options.autoplay) bot_ = std::make_unique<bot::Driver>(program.runtime->config().seed);
  program.runtime->inputPhase = [this](eng::Runtime& rt) {
    if (bot_) bot_->feed(rt);
    if (program_.hostInput) program_.hostInput(rt);
    script_.feed(rt.clock().realTime(), rt.input());
  };
}

// The hook captures this object, so it must not outlive it in the runtime.
FrontEnd::~FrontEnd() { program_.runtime->inputPhase = nullptr; }

bool FrontEnd::timeIsUp() const {
  const auto& o = program_.options;
  if (!o.seconds) return false;
  // Fixed frames (headless, or --fps with a window) are all 1/fps long: count them, so a long
  // run does not gain a frame from the sum's rounding.
  if (o.fixedFrames) return frames_ >= static_cast<std::uint64_t>(std::llround(*o.seconds * o.fps));
  // The small slack lets a clock sum that lands just under the limit count as reached.
  return program_.runtime->clock().realTime() >= *o.seconds - 1e-9;
}

bool FrontEnd::step(double dt, int& code) {
  eng::Runtime& rt = *program_.runtime;
  const auto& o = program_.options;
  // Tested before the frame, so --seconds 0 runs none. Time running out while a scene is still
  // awaited gives its own exit code.
  if (timeIsUp()) {
    code = o.untilScene.empty() ? kExitOk : kExitUntilNotMet;
    return true;
  }
  // Copied before the frame, which may replace the scene: the stop below needs a frame that began
  // in the wanted scene, not one that merely switched to it.
  std::string sceneBefore = rt.scene() ? rt.scene()->name() : std::string();
  rt.frame(dt);
  ++frames_;
  // The settings may have changed the language: its texts from the next drawing on.
  try {
    if (program_.language) program_.language->keep(rt, program_.catalogue);
  } catch (const std::exception& e) {
    rt.log().warning(std::string("the texts stay in their language: ") + e.what());
    // Dropping the keeper stops the same failure from being retried and logged on each later
    // frame.
    program_.language.reset();
  }
  if (record_.is_open())
    for (const eng::InputEvent& e : rt.input().applied())
      record_ << eng::jsonText(scriptLine(rt.clock().realTime(), e)) << '\n';
  dumps_.afterFrame(rt);
  if (!o.untilScene.empty() && sceneBefore == o.untilScene) {
    code = kExitOk;
    return true;
  }
  return false;
}

int FrontEnd::runHeadless() {
  const double dt = 1.0 / program_.options.fps;
  int code = kExitOk;
  while (!step(dt, code)) {
  }
  dumps_.atExit(*program_.runtime);
  return code;
}

}  // namespace app
