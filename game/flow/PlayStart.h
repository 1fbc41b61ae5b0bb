#pragma once
// Whether a start-panel button has set play going in this scene (a value of the scene, made
// fresh with it). The delayed freeze that holds a battle behind its start panel leaves a game
// that has already started alone.
namespace game {

struct PlayStart {
  bool started = false;
};

}  // namespace game
