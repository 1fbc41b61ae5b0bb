/*
 * Keeps one record for each finished frame and turns the records into JSON batches and closing
 * figures. beginFrame fills a pending record with the scene and its age, and endFrame completes
 * and stores it, so the two must be called in that order. takeJson moves its own cursor and leaves
 * the records in place, so summary still covers the whole run.
 */
#include "app/FrameWork.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace app {
namespace {
// Milliseconds to two decimals: 0.016667 s becomes 1666.7, rounds to 1667 and gives 16.67.
double ms(double seconds) { return std::round(seconds * 1e5) / 100; }
}  // namespace

void FrameWork::beginFrame(const void* scene, const std::string& sceneName, double realTime) {
  // The empty test comes before the name lookup because no name is stored on the very first call.
  // The name is compared as well as the pointer, since a new scene may sit at the old one's
  // address.
  if (scene != scene_ || frames_.empty() || sceneNames_[sceneIndex_] != sceneName) {
    scene_ = scene;
    sceneStart_ = realTime;
    auto it = std::find(sceneNames_.begin(), sceneNames_.end(), sceneName);
    // A name seen before keeps its index; a new one gets the old size, which is where the push
    // below puts it.
    sceneIndex_ = static_cast<std::size_t>(it - sceneNames_.begin());
    if (it == sceneNames_.end()) sceneNames_.push_back(sceneName);
  }
  pending_ = {};
  pending_.scene = sceneIndex_;
  pending_.sceneSeconds = static_cast<float>(realTime - sceneStart_);
}

void FrameWork::endFrame(float seconds, double realTime, bool loading) {
  pending_.seconds = seconds;
  pending_.realTime = realTime;
  pending_.loading = loading;
  frames_.push_back(pending_);
}

std::string FrameWork::takeJson() {
  nlohmann::ordered_json j;
  j["scenes"] = sceneNames_;
  auto& list = j["frames"] = nlohmann::ordered_json::array();
  for (; taken_ < frames_.size(); ++taken_) {
    const FrameRecord& f = frames_[taken_];
    list.push_back({f.scene, std::round(f.sceneSeconds * 1000) / 1000, std::round(f.realTime * 1000) / 1000,
                    ms(f.seconds), f.loading ? 1 : 0});
  }
  return eng::jsonText(j);
}

FrameWork::Summary FrameWork::summary() const {
  Summary s;
  s.frames = frames_.size();
  if (frames_.empty()) return s;
  std::vector<float> all;
  all.reserve(frames_.size());
  double sum = 0;
  for (const FrameRecord& f : frames_) {
    all.push_back(f.seconds);
    sum += f.seconds;
    if (!f.loading && f.sceneSeconds >= kSettleSeconds) {
      ++s.steadyFrames;
      s.steadyWorstMs = std::max(s.steadyWorstMs, ms(f.seconds));
    }
  }
  std::sort(all.begin(), all.end());
  s.meanMs = ms(sum / static_cast<double>(all.size()));
  // The index stays below the size: 100 frames read entry 95, and 20 frames read entry 19, the
  // slowest.
  s.p95Ms = ms(all[all.size() * 95 / 100]);
  s.worstMs = ms(all.back());
  s.firstMs = ms(frames_.front().seconds);
  return s;
}

void FrameWork::log(eng::Log& log) const {
  if (frames_.empty()) return;
  const Summary s = summary();
  log.event("frame-work", {{"frames", s.frames},
                           {"mean_ms", s.meanMs},
                           {"p95_ms", s.p95Ms},
                           {"worst_ms", s.worstMs},
                           {"first_ms", s.firstMs},
                           {"steady_worst_ms", s.steadyWorstMs}});
}

}  // namespace app
