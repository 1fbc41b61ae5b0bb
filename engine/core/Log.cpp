/*
 * Stamps each entry with the current frame, time and scene, then passes it through one function
 * that feeds the sink, counts it and stores it. Errors and warnings also raise their own counters
 * and may be echoed to stderr. Those counters never go down, while searches see only the entries
 * still kept.
 */
#include "engine/core/Log.h"

#include "engine/core/ShownText.h"

#include <iostream>

namespace eng {

void Log::add(LogEntry e) {
  // Comes before the move below, which empties the entry; during this call written() doesn't yet
  // include it.
  if (sink_) sink_(e);
  ++written_;
  entries_.push_back(std::move(e));
  if (entries_.size() > kKeptEntries) entries_.pop_front();
}

void Log::text(std::string_view t) {
  LogEntry e{frame_, time_, scene_, std::string(t), {}, {}, nullptr};
  add(std::move(e));
}

void Log::event(std::string_view name) { addEvent(name, nullptr); }

void Log::addEvent(std::string_view name, std::shared_ptr<const nlohmann::json> fields) {
  LogEntry e{frame_, time_, scene_, {}, std::string(name), {}, std::move(fields)};
  add(std::move(e));
}

void Log::error(std::string_view message) {
  ++errors_;
  if (echo_) std::cerr << "castledrop: error: " << printableText(message) << '\n';
  add(LogEntry{frame_, time_, scene_, {}, "error", std::string(message), nullptr});
}

void Log::warning(std::string_view message) {
  ++warnings_;
  if (echo_) std::cerr << "castledrop: warning: " << printableText(message) << '\n';
  add(LogEntry{frame_, time_, scene_, {}, "warning", std::string(message), nullptr});
}

std::size_t Log::countText(std::string_view t) const {
  std::size_t n = 0;
  // Events carry an empty text, so without the test on event, countText("") would count them too.
  for (auto& e : entries_)
    if (e.event.empty() && e.text == t) ++n;
  return n;
}

bool Log::hasMessage(std::string_view event, std::string_view fragment) const {
  for (auto& e : entries_)
    if (e.event == event && e.message.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace eng
