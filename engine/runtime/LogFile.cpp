#include "engine/runtime/LogFile.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/ShownText.h"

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
  // Each line reaches the file as it comes (a run that is killed keeps its log), and a file that
  // stops taking them (a full disk, /dev/full) is told once, on stderr: the log cannot say it.
  log.setSink([file, path, told = false](const LogEntry& e) mutable {
    if (told) return;
    *file << jsonText(logLine(e)) << '\n' << std::flush;
    if (*file) return;
    told = true;
    std::cerr << "castledrop: cannot write the log file " << printableText(path)
              << " (the disk is full or the file takes no more); the rest of the log is lost\n";
  });
  return true;
}

}  // namespace eng
