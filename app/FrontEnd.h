#pragma once
// FrontEnd: drives the frame loop. Headless: fixed frame time, no window. Window: SDL2 and OpenGL.
// Both feed the autoplay bot's input, then scripted input and presses, record input when asked,
// write the scene dumps, and stop at --seconds or --until-scene.
#include <cstdint>
#include <fstream>
#include <memory>
#include <vector>

#include "app/Dumps.h"
#include "app/bot/Driver.h"
#include "app/ScriptedInput.h"

namespace app {

struct Program;

class FrontEnd {
 public:
  FrontEnd(Program& program, std::vector<ScriptLine> script);
  ~FrontEnd();
  int runHeadless();
  int runWindow();  // WindowLoop.cpp
  std::uint64_t frames() const { return frames_; }

  // One frame of dt seconds; true when the run should stop, with `code` set.
  bool step(double dt, int& code);
  Dumps& dumps() { return dumps_; }

 private:
  bool timeIsUp() const;

  Program& program_;
  ScriptedInput script_;
  std::unique_ptr<bot::Driver> bot_;  // --autoplay
  Dumps dumps_;
  std::ofstream record_;
  std::uint64_t frames_ = 0;
};

}  // namespace app
