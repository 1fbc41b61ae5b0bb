#pragma once
// Whether a start-panel button has set play going in this scene (a value of the scene, made
// fresh with it). The delayed freeze that holds a battle behind its start panel leaves a game
// that has already started alone.
namespace game {

struct PlayStart {
  bool started = false;
  // A button in front of the start panel (PLAY ON) has sent the scene on without PLAY: its
  // loading fade runs on game time, which the freeze would stop.
  bool leaving = false;
};

}  // namespace game
