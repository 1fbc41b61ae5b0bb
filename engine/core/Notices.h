#pragma once
// Notices: short texts the interface keeps showing over every scene until they are taken away,
// such as the save not being written. The window draws them at the top of the screen, the log
// records each change ("notice" events) and --report lists the ones shown at the end.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Notices {
 public:
  struct Notice {
    std::string id;
    std::string text;
  };

  // Shows (or changes) the notice `id`; true when that changed what is shown.
  bool show(std::string_view id, std::string_view text) {
    for (Notice& n : shown_)
      if (n.id == id) {
        if (n.text == text) return false;
        n.text = text;
        return true;
      }
    shown_.push_back({std::string(id), std::string(text)});
    return true;
  }
  // Takes the notice `id` away; true when it was shown.
  bool hide(std::string_view id) {
    return std::erase_if(shown_, [&](const Notice& n) { return n.id == id; }) > 0;
  }
  // In the order they were first shown.
  const std::vector<Notice>& shown() const { return shown_; }

 private:
  std::vector<Notice> shown_;
};

}  // namespace eng
