#pragma once
// The debug log: the game's short diagnostic texts and the engine's events (scene loads,
// errors, warnings), each stamped with frame, real time and scene. Kept in memory (the most
// recent entries) and handed, as each is made, to a sink (engine/runtime/LogFile.h writes them
// to a file as JSON lines). An event's fields are JSON, which the log only keeps: the code that
// logs them has the JSON library.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json_fwd.hpp>

namespace eng {

struct LogEntry {
  std::uint64_t frame = 0;
  double time = 0;
  std::string scene;
  std::string text;     // a diagnostic text of the game; empty for engine events
  std::string event;    // "scene-loaded", "error", "warning"...; empty for texts
  std::string message;  // what an error or a warning says
  std::shared_ptr<const nlohmann::json> fields;  // the event's other fields (an object), if any
};

class Log {
 public:
  static constexpr std::size_t kKeptEntries = 20000;

  using Sink = std::function<void(const LogEntry&)>;
  // Every entry from now on is handed to it as it is made (one sink; an empty one takes none).
  void setSink(Sink sink) { sink_ = std::move(sink); }
  // Echo errors and warnings to stderr (the default).
  void setEcho(bool on) { echo_ = on; }
  void setContext(std::uint64_t frame, double time, std::string_view scene) {
    frame_ = frame;
    time_ = time;
    scene_ = scene;
  }

  void text(std::string_view t);
  void event(std::string_view name);
  // With fields: `log.event("fell-out", {{"object", path}})` (a JSON object).
  template <class Json = nlohmann::json>
  void event(std::string_view name, Json fields) {
    addEvent(name, std::make_shared<const nlohmann::json>(std::move(fields)));
  }
  void error(std::string_view message);
  void warning(std::string_view message);

  std::size_t errorCount() const { return errors_; }
  std::size_t warningCount() const { return warnings_; }
  const std::deque<LogEntry>& entries() const { return entries_; }
  // Entries written since the start, the ones no longer kept included.
  std::uint64_t written() const { return written_; }
  // How many kept entries have exactly this text (tests).
  std::size_t countText(std::string_view t) const;
  bool containsText(std::string_view t) const { return countText(t) > 0; }
  // Whether a kept error or warning message contains this fragment (tests).
  bool hasMessage(std::string_view event, std::string_view fragment) const;

 private:
  void add(LogEntry e);
  void addEvent(std::string_view name, std::shared_ptr<const nlohmann::json> fields);

  std::deque<LogEntry> entries_;
  Sink sink_;
  bool echo_ = true;
  std::uint64_t frame_ = 0;
  double time_ = 0;
  std::string scene_;
  std::size_t errors_ = 0, warnings_ = 0;
  std::uint64_t written_ = 0;
};

}  // namespace eng
