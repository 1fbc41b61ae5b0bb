/*
 * Converts between input scripts, one JSON object a line, and the engine's input events.
 * readScript loads a file into memory and hands it to parseScript, which checks each line, has
 * parseEvent build its event and sorts the result by time. ScriptedInput::feed then queues the
 * events as their time comes. scriptLine goes the other way, so the keys it writes must stay
 * within those parseEvent accepts.
 */
#include "app/ScriptedInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string_view>

namespace app {
using eng::InputEvent;
using nlohmann::json;

namespace {
// Thrown by the helpers below for a line that is JSON but not a valid event; parseScript catches
// it and puts the line number in front.
struct Bad {
  std::string why;
};

// A required number. The range is checked on the double, before narrowing to float, so 2e6 is an
// error and the cast cannot overflow.
float number(const json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) throw Bad{std::string("\"") + key + "\" must be a number"};
  const double d = it->get<double>();
  if (!(std::fabs(d) <= 1e6)) throw Bad{std::string("\"") + key + "\" must be a number from -1e6 to 1e6"};
  return static_cast<float>(d);
}

// A line names one event, and only the keys of that event.
void expectOnly(const json& j, std::initializer_list<std::string_view> keys, const char* what) {
  // A stray or misspelt key is an error rather than silently ignored: {"t":1,"press":"A","x":3}
  // fails because "x" does not belong in a press.
  for (auto& [k, v] : j.items())
    if (std::find(keys.begin(), keys.end(), k) == keys.end()) {
      std::string all;
      for (auto key : keys) all += (all.empty() ? "" : ", ") + std::string(key);
      throw Bad{"\"" + k + "\" does not belong in " + what + " (its keys: " + all + ")"};
    }
}

eng::Vec2 position(const json& j) {
  // Braces evaluate from left to right, so when both are wrong the message names "x".
  eng::Vec2 p{number(j, "x"), number(j, "y")};
  return p;
}

bool state(const json& j) {
  auto it = j.find("state");
  if (it == j.end() || !it->is_string() || (*it != "down" && *it != "up"))
    throw Bad{"\"state\" must be \"down\" or \"up\""};
  return *it == "down";
}

InputEvent parseEvent(const json& j) {
  InputEvent e;
  int events = 0;
  // Counted first because the chain below takes the first key it finds: a line with both "press"
  // and "key" would otherwise lose one of them.
  for (const char* k : {"press", "pointer", "touches", "key", "scroll", "mouse"}) events += j.contains(k) ? 1 : 0;
  if (events > 1) throw Bad{"one event a line: press, pointer, touches, key, scroll or mouse"};
  if (j.contains("press")) {
    expectOnly(j, {"t", "press"}, "a press");
    if (!j["press"].is_string() || j["press"].get<std::string>().empty()) throw Bad{"\"press\" must name an object"};
    e.kind = InputEvent::Kind::Press;
    e.name = j["press"].get<std::string>();
  } else if (j.contains("pointer")) {
    std::string what = j["pointer"].is_string() ? j["pointer"].get<std::string>() : "";
    // An up has no position, so "x" and "y" are refused there, while down and move require both.
    if (what == "up") expectOnly(j, {"t", "pointer"}, "a pointer up");
    else expectOnly(j, {"t", "pointer", "x", "y"}, "a pointer event");
    if (what == "down") {
      e.kind = InputEvent::Kind::PointerDown;
      e.pos = position(j);
    } else if (what == "move") {
      e.kind = InputEvent::Kind::PointerMove;
      e.pos = position(j);
    } else if (what == "up") {
      e.kind = InputEvent::Kind::PointerUp;
    } else {
      throw Bad{"\"pointer\" must be \"down\", \"move\" or \"up\""};
    }
  } else if (j.contains("touches")) {
    if (!j["touches"].is_array()) throw Bad{"\"touches\" must be a list"};
    expectOnly(j, {"t", "touches"}, "a touches event");
    e.kind = InputEvent::Kind::Touches;
    // An empty list is accepted and makes an event with no touches.
    for (const json& t : j["touches"]) {
      if (!t.is_object()) throw Bad{"each touch must be an object"};
      expectOnly(t, {"id", "phase", "x", "y", "dx", "dy"}, "a touch");
      // The id must be written as a non-negative integer (-1 and 1.0 are refused), and it is
      // compared as 64 bits before the cast, so a huge one cannot wrap into range.
      eng::Touch touch;
      if (!t.contains("id") || !t["id"].is_number_unsigned() || t["id"].get<std::uint64_t>() > 1000)
        throw Bad{"each touch needs an \"id\" from 0 to 1000"};
      touch.id = static_cast<int>(t["id"].get<std::uint64_t>());
      if (!t.contains("phase") || !t["phase"].is_string() ||
          !eng::parseTouchPhase(t["phase"].get<std::string>(), touch.phase))
        throw Bad{"a touch \"phase\" must be began, moved, stationary, ended or canceled"};
      touch.position = position(t);
      // The movement is optional and 0 when left out, unlike the position.
      touch.deltaPosition = {t.contains("dx") ? number(t, "dx") : 0.0f, t.contains("dy") ? number(t, "dy") : 0.0f};
      e.touches.push_back(touch);
    }
  } else if (j.contains("key")) {
    expectOnly(j, {"t", "key", "state"}, "a key event");
    // Keys by the names the window gives them (SDL's: "R", "Left Alt", "Space"); another name
    // would be a key no one can press, which the game would wait for in vain.
    const SDL_Keycode code = j["key"].is_string() ? SDL_GetKeyFromName(j["key"].get<std::string>().c_str()) : SDLK_UNKNOWN;
    if (code == SDLK_UNKNOWN) throw Bad{"\"key\" must name a key as the window names it (\"R\", \"Left Alt\", \"Space\")"};
    e.kind = InputEvent::Kind::Key;
    // Stores SDL's own spelling, not the script's: the lookup ignores case, so "space" becomes
    // "Space", the name the window would give.
    e.name = SDL_GetKeyName(code);
    e.down = state(j);
  } else if (j.contains("scroll")) {
    expectOnly(j, {"t", "scroll"}, "a scroll");
    e.kind = InputEvent::Kind::Scroll;
    e.scroll = number(j, "scroll");
  } else if (j.contains("mouse")) {
    expectOnly(j, {"t", "mouse", "state", "x", "y"}, "a mouse button event");
    // The buttons the game reads: a middle click does nothing anywhere, so a script of one is a mistake.
    static const char* names[] = {"left", "right"};
    std::string which = j["mouse"].is_string() ? j["mouse"].get<std::string>() : "";
    auto it = std::find(std::begin(names), std::end(names), which);
    if (it == std::end(names)) throw Bad{"\"mouse\" must be left or right (the game reads no other button)"};
    e.kind = InputEvent::Kind::MouseButton;
    // The place in `names` is the button number: left is 0, right is 1. scriptLine uses the same
    // order.
    e.button = static_cast<int>(it - std::begin(names));
    e.down = state(j);
    e.pos = position(j);
  } else {
    throw Bad{"no event: expected press, pointer, touches, key, scroll or mouse"};
  }
  return e;
}
}  // namespace

// Stops at the first bad line and returns nothing, with `error` set; a script with no events gives
// an empty list.
std::optional<std::vector<ScriptLine>> parseScript(std::istream& in, std::string& error) {
  std::vector<ScriptLine> out;
  std::string text;
  int lineNo = 0;
  while (std::getline(in, text)) {
    // Blank lines count too, so the number in a message matches the file.
    ++lineNo;
    if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
    try {
      json j = json::parse(text);
      if (!j.is_object()) throw Bad{"a line must be a JSON object"};
      if (!j.contains("t") || !j["t"].is_number() || !(j["t"].get<double>() >= 0 && j["t"].get<double>() <= kMaxScriptTime))
        throw Bad{"\"t\" must be a number of seconds from 0 to 1e6"};
      out.push_back({j["t"].get<double>(), parseEvent(j)});
    } catch (const json::exception& e) {  // syntax, and numbers past a double (1e400)
      error = "line " + std::to_string(lineNo) + ": not JSON (" + e.what() + ")";
      return std::nullopt;
    } catch (const Bad& b) {
      error = "line " + std::to_string(lineNo) + ": " + b.why;
      return std::nullopt;
    }
  }
  // Lines may stand in any order in the file. The sort is stable, so events at the same time keep
  // their order: a down and an up both at 1.0 stay a click.
  std::stable_sort(out.begin(), out.end(), [](const ScriptLine& a, const ScriptLine& b) { return a.t < b.t; });
  return out;
}

std::optional<std::vector<ScriptLine>> readScript(const std::string& path, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  // The status follows links. Folders and devices are refused, but a pipe is allowed, so another
  // program can supply the script.
  if (ec || (st.type() != fs::file_type::regular && st.type() != fs::file_type::fifo)) {
    error = fs::is_directory(st) ? "is a folder, not a script" : "cannot be read as a script file";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return std::nullopt;
  }
  std::string text;
  char buf[1 << 16];
  // The last, short read sets the stream's fail state but still delivers bytes, hence the gcount()
  // test: 100000 bytes come as 65536, then 34464.
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    text.append(buf, static_cast<std::size_t>(in.gcount()));
    // Checked after each chunk, since a pipe does not tell its size beforehand; at most one chunk
    // beyond the limit is held.
    if (text.size() > kMaxScriptBytes) {
      error = "is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB";
      return std::nullopt;
    }
  }
  std::istringstream lines(text);
  return parseScript(lines, error);
}

// The inverse of parseEvent, one event to one object.
json scriptLine(double t, const InputEvent& e) {
  json j;
  j["t"] = t;
  switch (e.kind) {
    case InputEvent::Kind::Press: j["press"] = e.name; break;
    case InputEvent::Kind::PointerDown:
      j["pointer"] = "down";
      j["x"] = e.pos.x;
      j["y"] = e.pos.y;
      break;
    case InputEvent::Kind::PointerMove:
      j["pointer"] = "move";
      j["x"] = e.pos.x;
      j["y"] = e.pos.y;
      break;
    case InputEvent::Kind::PointerUp: j["pointer"] = "up"; break;
    case InputEvent::Kind::Touches: {
      json list = json::array();
      for (auto& touch : e.touches)
        list.push_back({{"id", touch.id}, {"phase", eng::touchPhaseName(touch.phase)}, {"x", touch.position.x},
                        {"y", touch.position.y}, {"dx", touch.deltaPosition.x}, {"dy", touch.deltaPosition.y}});
      j["touches"] = list;
      break;
    }
    case InputEvent::Kind::Key:
      j["key"] = e.name;
      j["state"] = e.down ? "down" : "up";
      break;
    case InputEvent::Kind::Scroll: j["scroll"] = e.scroll; break;
    case InputEvent::Kind::MouseButton: {
      static const char* names[] = {"left", "right"};
      // The clamp keeps the index within the two names.
      j["mouse"] = names[std::clamp(e.button, 0, 1)];
      j["state"] = e.down ? "down" : "up";
      j["x"] = e.pos.x;
      j["y"] = e.pos.y;
      break;
    }
  }
  return j;
}

// Queues what is due and remembers the place in next_, so each line is fed once and a long frame
// delivers several in order. The loop stops at the first line not yet due, so it relies on lines_
// being sorted by time. The 1e-9 absorbs rounding in a summed clock: ten steps of 0.1 give
// 0.9999999999999999, and a line at 1 still comes in that frame.
void ScriptedInput::feed(double realTime, eng::Input& input) {
  while (next_ < lines_.size() && lines_[next_].t <= realTime + 1e-9) input.queue(lines_[next_++].event);
}

}  // namespace app
