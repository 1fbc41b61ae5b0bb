#pragma once
// The analytics sink: events go to a JSON-lines file, each with a UTC time. Nothing is sent over
// a network. Without a file, events are only counted.
#include <fstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

class Analytics {
 public:
  bool open(const std::string& path);
  // Writes {"event": name, ...fields, "time": "<UTC ISO 8601>"} as one line.
  void send(std::string_view event, const nlohmann::json& fields);
  std::size_t sent() const { return sent_; }
  const nlohmann::json& last() const { return last_; }
  // A fixed time for reproducible runs and tests; empty uses the clock.
  void setFixedTime(std::string t) { fixedTime_ = std::move(t); }

 private:
  std::ofstream file_;
  std::size_t sent_ = 0;
  nlohmann::json last_;
  std::string fixedTime_;
};

}  // namespace eng
