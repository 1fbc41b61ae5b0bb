#pragma once
// GameClock: frame time and the global time scale. Game time runs at real time x timeScale;
// physics runs in whole steps of 0.02 s of game time.

namespace eng {

class GameClock {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  static constexpr double kMaxFrameTime = 1.0 / 3.0;

  // The global time scale; survives scene loads. The game freezes play with tiny values.
  float timeScale = 1.0f;

  float deltaTime() const { return deltaTime_; }                   // scaled seconds of this frame
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }   // real seconds of this frame
  float fixedDeltaTime() const { return kFixedDeltaTime; }
  double time() const { return time_; }          // scaled seconds since the scene began
  double realTime() const { return realTime_; }  // real seconds since the program began
  double totalTime() const { return totalTime_; } // scaled seconds since the program began
  unsigned long long frameCount() const { return frameCount_; }

  // Starts a frame of realDt seconds; returns how many physics steps it runs.
  int beginFrame(double realDt) {
    if (realDt < 0) realDt = 0;
    if (realDt > kMaxFrameTime) realDt = kMaxFrameTime;
    ++frameCount_;
    unscaledDeltaTime_ = static_cast<float>(realDt);
    realTime_ += realDt;
    double scaled = realDt * static_cast<double>(timeScale);
    deltaTime_ = static_cast<float>(scaled);
    time_ += scaled;
    totalTime_ += scaled;
    accumulator_ += scaled;
    int steps = 0;
    while (accumulator_ + 1e-9 >= kFixedDeltaTime) {
      accumulator_ -= kFixedDeltaTime;
      ++steps;
    }
    return steps;
  }
  // A new scene starts its own game time and physics accumulator; the time scale carries over.
  void sceneStarted() {
    time_ = 0;
    accumulator_ = 0;
  }

 private:
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double time_ = 0;
  double realTime_ = 0;
  double totalTime_ = 0;
  double accumulator_ = 0;
  unsigned long long frameCount_ = 0;
};

}  // namespace eng
