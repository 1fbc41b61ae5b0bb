#pragma once
// The debug log as a file of JSON lines (--log):
//   {"frame":180,"scene":"FirstLocation","text":"why","time":3.0}
//   {"event":"scene-loaded","frame":1,"scene":"Loading","time":0.016667}
//   {"event":"error","frame":9,"message":"...","scene":"menu","time":0.15}
// The time is rounded to microseconds, so the file reads the same from run to run and machine
// to machine.
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

class Log;
struct LogEntry;

// One entry as its line.
nlohmann::json logLine(const LogEntry& entry);
// Writes every entry of the log from now on to this file, a line each; false if it cannot be
// opened. The file stays open as long as the log lives.
bool openLogFile(Log& log, const std::string& path);

}  // namespace eng
