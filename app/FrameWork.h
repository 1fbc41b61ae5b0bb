#pragma once
// How long the window's frames took to make (stepped, drawn and shown), each with the scene it
// showed, how long that scene had been on and whether a load was under way behind it. A window
// run logs their summary when it closes (the "frame-work" event); the browser's page reads the
// frames themselves as they come (scripts/web-bench).
#include <cstddef>
#include <string>
#include <vector>

namespace eng {
class Log;
}

namespace app {

struct FrameRecord {
  float seconds = 0;         // the frame's work
  float sceneSeconds = 0;    // real time since its scene's first frame, at the frame's start
  double realTime = 0;       // the game's real time at the frame's end
  bool loading = false;      // a scene was being loaded behind it (a loading screen was up)
  std::size_t scene = 0;     // index into FrameWork::sceneNames()
};

class FrameWork {
 public:
  // Frames of a scene's first second, and frames of loads, are where a scene may take its time
  // (the first frame still counts in the worst of all); the steady figures leave them out.
  static constexpr float kSettleSeconds = 1.0f;

  FrameWork() { frames_.reserve(1 << 16); }

  // The scene the frame drew and the real time it started at (a new scene starts its clock).
  void beginFrame(const void* scene, const std::string& sceneName, double realTime);
  void endFrame(float seconds, double realTime, bool loading);

  const std::vector<FrameRecord>& frames() const { return frames_; }
  const std::vector<std::string>& sceneNames() const { return sceneNames_; }
  // The frames recorded since the last call, as JSON: {"scenes": [...], "frames": [[scene index,
  // seconds in the scene, real time, work ms, loading 0/1], ...]}; each call begins where the last ended.
  std::string takeJson();

  struct Summary {
    std::size_t frames = 0;
    double meanMs = 0, p95Ms = 0, worstMs = 0;
    double firstMs = 0;        // the run's first frame
    std::size_t steadyFrames = 0;
    double steadyWorstMs = 0;  // the worst outside the first second of each scene and outside loads
  };
  Summary summary() const;
  // The "frame-work" event: frames, mean_ms, p95_ms, worst_ms, first_ms, steady_worst_ms.
  void log(eng::Log& log) const;

 private:
  std::vector<FrameRecord> frames_;
  std::vector<std::string> sceneNames_;
  const void* scene_ = nullptr;
  std::size_t sceneIndex_ = 0;
  double sceneStart_ = 0;
  FrameRecord pending_;
  std::size_t taken_ = 0;
};

}  // namespace app
