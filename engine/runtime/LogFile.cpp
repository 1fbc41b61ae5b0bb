#include "engine/runtime/LogFile.h"

#include <cmath>
#include <fstream>
#include <memory>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace eng {

nlohmann::json logLine(const LogEntry& e) {
  nlohmann::json line;
  line["frame"] = e.frame;
  line["time"] = std::round(e.time * 1e6) / 1e6;
  line["scene"] = e.scene;
  if (e.event.empty()) {
    line["text"] = e.text;
    return line;
  }
  line["event"] = e.event;
  if (e.event == "error" || e.event == "warning") line["message"] = e.message;
  if (e.fields)
    for (auto& [k, v] : e.fields->items()) line[k] = v;
  return line;
}

bool openLogFile(Log& log, const std::string& path) {
  auto file = std::make_shared<std::ofstream>(path, std::ios::out | std::ios::trunc);
  if (!file->is_open()) return false;
  log.setSink([file](const LogEntry& e) { *file << jsonText(logLine(e)) << '\n'; });
  return true;
}

}  // namespace eng
