/*
 * Stamps each event with a time, remembers and counts it, and appends it to the log if open()
 * succeeded.
 */
#include "engine/analytics/Analytics.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "engine/core/JsonText.h"

namespace eng {

bool Analytics::open(const std::string& path) {
  std::error_code ec;
  auto parent = std::filesystem::path(path).parent_path();
  // A failure here does not throw; it surfaces as a failed open below.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  file_.open(path, std::ios::out | std::ios::app);
  return file_.is_open();
}

void Analytics::send(std::string_view event, const nlohmann::json& fields) {
  nlohmann::json line;
  line["event"] = std::string(event);
  // A field called "event" replaces the name above; one called "time" is overwritten below.
  for (auto& [k, v] : fields.items()) line[k] = v;
  if (!fixedTime_.empty()) {
    line["time"] = fixedTime_;
  } else {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &utc);
    line["time"] = buf;
  }
  last_ = line;
  ++sent_;
  if (file_.is_open()) file_ << jsonText(line) << '\n' << std::flush;
}

}  // namespace eng
