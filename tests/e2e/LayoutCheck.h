#pragma once
// What a player must be able to press and read on a screen, judged from a --dump of it (the
// elements' "screenRect", the texts' "fontPx" and "textRect", the buttons' "pressable", the
// screen's "safeRect"):
//   - every pressable button lies wholly inside the safe area and is at least a finger's size
//     (44 CSS pixels, about 7 mm) both ways;
//   - no two pressable buttons overlap (a button on another's face, a TAKE on its card, is the
//     one a finger gets there);
//   - every text lies wholly inside the safe area, is drawn at least 12.5 CSS pixels high (about
//     2 mm), and its letters overlap no pressable button but its own (a caption on its button)
//     and no other text but its dark copy (the same text a few pixels aside, drawn behind it),
//     and no word of it is too wide for its rect (broken between two letters);
//   - every text keeps its contrast (WCAG: 4.5:1; 3:1 for large text, from 24 CSS pixels up, or
//     18.67 bold) against the plate it
//     is drawn on (the topmost picture under all of its letters; one that lets the world through
//     counts over black and over white), or else against an outline round its letters: a text
//     over the world itself (a busy or light scene) needs its outline.
// Elements on a canvas that follows a thing in the world (a bar over it) are the world's and left
// out; so are elements drawn at no size (a panel shrunk away) and texts under a shade (a picture
// of 85 % opacity or more drawn over all of their letters: a panel that all but hides what lies
// behind; a lighter dim still shows what it dims, which then must not clash with what it holds).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace e2e {

// A screen as a device shows it: its size in pixels and its pixels per CSS pixel.
struct Device {
  const char* name;
  int width, height;
  float pixelRatio;
  // The safe area in pixels in from the top, right, bottom and left (0: the whole screen).
  float safeTop = 0, safeRight = 0, safeBottom = 0, safeLeft = 0;
};

inline constexpr float kTouchCssPx = 44;  // a finger's size: about 7 mm
inline constexpr float kTextCssPx = 12.5f;  // the smallest text one reads on a phone: about 2 mm
inline constexpr float kLargeTextCssPx = 24;  // large text, for which 3:1 is contrast enough
inline constexpr float kLargeBoldTextCssPx = 18.67f;

// WCAG's contrast ratio of two opaque colours ("#rrggbb" or "#rrggbbaa", the alpha ignored).
double contrastRatio(const std::string& a, const std::string& b);

// The faults of one dumped screen, each a line naming the elements and where they are; none
// when it holds.
std::vector<std::string> layoutFaults(const nlohmann::json& dump, float pixelRatio);

}  // namespace e2e
