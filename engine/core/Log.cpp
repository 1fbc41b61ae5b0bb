/*
 * Turns texts, events, errors and warnings into entries stamped with the current frame, time and
 * scene, and passes them through one function. That function writes the entry to the file if one
 * is open, then keeps it in memory. The stamps are whatever setContext last stored, so it has to
 * be called before the entries it should apply to.
 */
#include "engine/core/Log.h"

#include <cmath>
#include <iostream>

#include "engine/core/JsonText.h"

namespace eng {

bool Log::openFile(const std::string& path) {
  file_.open(path, std::ios::out | std::ios::trunc);
  return file_.is_open();
}

void Log::add(LogEntry e) {
  if (file_.is_open()) {
    nlohmann::json line;
    line["frame"] = e.frame;
    // Rounded so the file reads the same from run to run and machine to machine.
    line["time"] = std::round(e.time * 1e6) / 1e6;
    line["scene"] = e.scene;
    if (e.event.empty()) {
      line["text"] = e.text;
    } else {
      line["event"] = e.event;
      // Written after the stamps, so a field named "frame" or "scene" replaces that stamp in the
      // line.
      for (auto& [k, v] : e.fields.items()) line[k] = v;
    }
    file_ << jsonText(line) << '\n';
  }
  ++written_;
  entries_.push_back(std::move(e));
  // One entry in, at most one out: after 20001 entries the oldest is gone, while written_ still
  // says 20001.
  if (entries_.size() > kKeptEntries) entries_.pop_front();
}

void Log::text(std::string_view t) {
  LogEntry e{frame_, time_, scene_, std::string(t), {}, nlohmann::json::object()};
  add(std::move(e));
}

void Log::event(std::string_view name, nlohmann::json fields) {
  LogEntry e{frame_, time_, scene_, {}, std::string(name), std::move(fields)};
  add(std::move(e));
}

void Log::error(std::string_view message) {
  ++errors_;
  if (echo_) std::cerr << "castledrop: error: " << message << '\n';
  event("error", {{"message", std::string(message)}});
}

void Log::warning(std::string_view message) {
  ++warnings_;
  if (echo_) std::cerr << "castledrop: warning: " << message << '\n';
  event("warning", {{"message", std::string(message)}});
}

std::size_t Log::countText(std::string_view t) const {
  std::size_t n = 0;
  for (auto& e : entries_)
    if (e.event.empty() && e.text == t) ++n;
  return n;
}

bool Log::hasMessage(std::string_view event, std::string_view fragment) const {
  for (auto& e : entries_) {
    if (e.event != event) continue;
    auto it = e.fields.find("message");
    // event() takes fields of any shape, so the type is checked before get, which throws on a
    // non-string.
    if (it != e.fields.end() && it->is_string() && it->get<std::string>().find(fragment) != std::string::npos)
      return true;
  }
  return false;
}

}  // namespace eng
