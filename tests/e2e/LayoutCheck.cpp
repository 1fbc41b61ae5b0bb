/*
 * Turns one dumped screen into a list of layout faults written as text. A first pass over the
 * dump's objects notes the canvases, and a second builds flat element records, with the pressable
 * buttons in a list of their own. Texts hidden by a shade are then dropped, and the buttons and
 * remaining texts go through checks of place, size, overlap and contrast, each adding lines to the
 * same result. Rectangles and drawing order are all the checks know of the scene, so what lies
 * under a text is worked out from those two.
 */
#include "e2e/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace e2e {
namespace {
using nlohmann::json;

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  static Box of(const json& r) { return {r[0].get<double>(), r[1].get<double>(), r[2].get<double>(), r[3].get<double>()}; }
  double overlap(const Box& o) const {
    // Both extents must be positive before they are multiplied: boxes apart on both axes give two
    // negatives, whose product would look like an area. [0, 0, 100, 50] and [90, 40, 100, 50]
    // share 10 by 10, so 100.
    const double ox = std::min(x + w, o.x + o.w) - std::max(x, o.x), oy = std::min(y + h, o.y + o.h) - std::max(y, o.y);
    return ox > 0 && oy > 0 ? ox * oy : 0;
  }
  bool inside(const Box& o, double slack) const {
    return x >= o.x - slack && y >= o.y - slack && x + w <= o.x + o.w + slack && y + h <= o.y + o.h + slack;
  }
};

// A text as a fault names it: its key, and what shows where that differs.
std::string quoted(const std::string& key, const std::string& shown) {
  return "\"" + key + "\"" + (shown.empty() ? "" : " (\"" + shown + "\")");
}

std::string text(const Box& b) {
  std::ostringstream s;
  s << '[' << std::lround(b.x) << ", " << std::lround(b.y) << ", " << std::lround(b.w) << ", " << std::lround(b.h) << ']';
  return s.str();
}

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
  static Rgba of(const std::string& hex) {
    // Two hex digits become 0 to 1, and a channel the string is too short for counts as 1.
    // "#ff8000" gives 1, 0.502, 0 and, with no alpha digits, opaque.
    auto byte = [&](std::size_t at) { return at + 2 <= hex.size() ? std::stoi(hex.substr(at, 2), nullptr, 16) / 255.0 : 1.0; };
    return {byte(1), byte(3), byte(5), hex.size() >= 9 ? byte(7) : 1.0};
  }
  // This colour drawn over an opaque one.
  Rgba over(const Rgba& below) const {
    // The result is opaque, so it can serve as the ground for the next colour laid over it.
    return {r * a + below.r * (1 - a), g * a + below.g * (1 - a), b * a + below.b * (1 - a), 1};
  }
  double luminance() const {
    // The sRGB curve is undone first, because the luminance weights hold for linear light only.
    auto lin = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
  }
};

double ratio(const Rgba& a, const Rgba& b) {
  const double la = a.luminance(), lb = b.luminance();
  // The lighter colour goes on top, so the order of arguments doesn't matter. Black and white give
  // 1.05 / 0.05 = 21, equal colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Element {
  std::string path;
  Box rect;
  int order = -1;     // drawing order
  std::string image;  // a picture's colour; empty: none
  std::string text;   // texts only: the key
  std::string shown;  // what it shows in the run's language, where that differs from the key
  double fontPx = 0;
  Box letters;
  std::string color, outline;
  bool bold = false;
  bool brokenWord = false;
};

bool under(const std::string& path, const std::string& ancestor) {
  // The slash keeps siblings with a common prefix apart: "Menu/Play" is under "Menu", "MenuBar" is
  // not. A path is not under itself.
  return path.size() > ancestor.size() && path.compare(0, ancestor.size(), ancestor) == 0 && path[ancestor.size()] == '/';
}

// Whether the object lies on a canvas that follows a thing in the world.
bool onWorldCanvas(const std::string& path, const std::map<std::string, bool>& canvases) {
  // Climbs from the object itself towards the root, and the nearest canvas decides, even when one
  // further up says otherwise.
  for (std::string p = path;;) {
    if (auto it = canvases.find(p); it != canvases.end()) return it->second;
    const auto slash = p.rfind('/');
    if (slash == std::string::npos) return false;
    p.resize(slash);
  }
}

// A dark copy: the same text at the same size a little aside (LevelTextBlack, a title's Shadow).
bool darkCopies(const Element& a, const Element& b) {
  // The allowed shift grows with the letters: 8 px for a 40 px font. The test is symmetric, so
  // callers that care which of the two is the copy compare drawing orders.
  const double near = 0.2 * std::max(a.fontPx, b.fontPx);
  return a.text == b.text && std::abs(a.fontPx - b.fontPx) < 0.5 && std::abs(a.letters.x - b.letters.x) <= near &&
         std::abs(a.letters.y - b.letters.y) <= near;
}

// The lowest contrast a text has against what lies under it: the plate under all its letters
// (over black and over white where it lets the world through), or the world (anything) with none.
double plateContrast(const Element& t, const std::vector<Element>& all) {
  const Element* plate = nullptr;
  for (const Element& e : all)
    if (!e.image.empty() && e.order < t.order && Rgba::of(e.image).a > 0 && t.letters.inside(e.rect, 2) &&
        (!plate || e.order > plate->order))
      plate = &e;
  // 1 is the lowest ratio there is, so a text with no plate can pass only by its outline.
  if (!plate) return 1;
  const Rgba p = Rgba::of(plate->image), text = Rgba::of(t.color);
  double worst = 1e9;
  // White text on a black plate of alpha 0x80 has 21:1 over a black world but about 4:1 over a
  // white one, and the lower value counts. An opaque plate hides the world, so one round is
  // enough.
  for (const Rgba world : {Rgba{0, 0, 0, 1}, Rgba{1, 1, 1, 1}}) {
    const Rgba under = p.over(world);
    worst = std::min(worst, ratio(text.over(under), under));
    if (p.a >= 1) break;
  }
  return worst;
}

}  // namespace

double contrastRatio(const std::string& a, const std::string& b) { return ratio(Rgba::of(a), Rgba::of(b)); }

std::vector<std::string> layoutFaults(const json& dump, float pixelRatio) {
  const Box safe = Box::of(dump["safeRect"]);
  const double touch = kTouchCssPx * pixelRatio, smallest = kTextCssPx * pixelRatio;
  // Filled before the main pass, so that looking up an ancestor doesn't depend on the order of
  // objects in the dump.
  std::map<std::string, bool> canvases;  // path: follows its parent
  for (const json& o : dump["objects"])
    if (o.contains("canvas")) canvases[o["path"]] = o["canvas"]["followsParent"].get<bool>();

  std::vector<Element> all, buttons, shown;
  for (const json& o : dump["objects"]) {
    if (!o["activeInHierarchy"].get<bool>() || !o.contains("screenRect")) continue;
    const std::string path = o["path"];
    if (onWorldCanvas(path, canvases)) continue;
    Element e;
    e.path = path;
    e.rect = Box::of(o["screenRect"]);
    // An element without a drawing order gets -1 and so counts as lying beneath those that have
    // one from 0 up.
    e.order = o.value("drawOrder", -1);
    if (e.rect.w < 1 || e.rect.h < 1) continue;  // drawn at no size
    e.image = o.value("color", "");
    if (o.contains("textRect") && o.value("fontPx", 0.0) >= 1) {
      e.text = o["text"];
      e.shown = o.value("shown", "");
      e.fontPx = o["fontPx"];
      e.letters = Box::of(o["textRect"]);
      e.color = o.value("textColor", "#ffffffff");
      e.outline = o.value("outline", "");
      e.bold = o.value("bold", false);
      e.brokenWord = o.value("brokenWord", false);
    }
    // Pictures and unpressable elements are kept too, since shades and plates are searched for
    // here.
    all.push_back(e);
    if (o.contains("button") && o["button"]["pressable"].get<bool>()) buttons.push_back(e);
  }
  // The texts one sees: not under a shade drawn over them.
  for (const Element& t : all) {
    if (t.text.empty()) continue;
    const bool shaded = std::any_of(all.begin(), all.end(), [&](const Element& s) {
      return !s.image.empty() && s.order > t.order && Rgba::of(s.image).a >= 0.85 && t.letters.inside(s.rect, 1);
    });
    if (!shaded) shown.push_back(t);
  }
  const std::vector<Element>& texts = shown;

  std::vector<std::string> faults;
  auto fault = [&](const std::string& f) { faults.push_back(f); };
  for (const Element& b : buttons) {
    if (!b.rect.inside(safe, 1)) fault("button " + b.path + " " + text(b.rect) + " is not wholly on the screen's safe area " + text(safe));
    if (std::min(b.rect.w, b.rect.h) < touch - 0.5)
      fault("button " + b.path + " " + text(b.rect) + " is smaller than a finger (" + std::to_string(std::lround(touch)) + " px)");
  }
  for (std::size_t i = 0; i < buttons.size(); ++i)
    for (std::size_t j = i + 1; j < buttons.size(); ++j) {
      const Element &a = buttons[i], &b = buttons[j];
      if (under(a.path, b.path) || under(b.path, a.path)) continue;
      // More than one square pixel must be shared, so edges that merely touch or round into each
      // other pass.
      if (a.rect.overlap(b.rect) > 1) fault("buttons " + a.path + " " + text(a.rect) + " and " + b.path + " " + text(b.rect) + " overlap");
    }
  for (const Element& t : texts) {
    const std::string name = "text " + t.path + " " + quoted(t.text, t.shown);
    if (!t.letters.inside(safe, 1)) fault(name + " " + text(t.letters) + " is cut by the edge of the screen's safe area " + text(safe));
    if (t.brokenWord) fault(name + " breaks a word between two letters: its rect " + text(t.rect) + " is too narrow");
    if (t.fontPx < smallest - 0.05)
      fault(name + " is drawn " + std::to_string(std::lround(t.fontPx)) + " px high, under " + std::to_string(std::lround(smallest)) + " px");
    for (const Element& b : buttons)
      if (!under(t.path, b.path) && t.letters.overlap(b.rect) > 1)
        fault(name + " " + text(t.letters) + " overlaps the button " + b.path + " " + text(b.rect));
  }
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const Element &a = texts[i], &b = texts[j];
      if (a.letters.overlap(b.letters) > 1 && !darkCopies(a, b))
        fault("texts " + a.path + " " + quoted(a.text, a.shown) + " " + text(a.letters) + " and " + b.path + " " +
              quoted(b.text, b.shown) + " " + text(b.letters) + " overlap");
    }
  for (const Element& t : texts) {
    // A dark copy is its text's: the text drawn after it, the same a little aside.
    const bool copy = std::any_of(texts.begin(), texts.end(), [&](const Element& o) { return o.order > t.order && darkCopies(t, o); });
    if (copy) continue;
    // At a pixel ratio of 3, a bold text of 60 px is large (from 56.01 px) and needs 3:1, while a
    // regular one needs 4.5:1 until it reaches 72 px.
    const double wanted = t.fontPx >= (t.bold ? kLargeBoldTextCssPx : kLargeTextCssPx) * pixelRatio ? 3 : 4.5;
    const double onPlate = plateContrast(t, all);
    if (onPlate >= wanted) continue;
    // The outline is measured against the text's own colour, and one under 0.8 opacity counts as
    // none.
    const double rim = t.outline.empty() || Rgba::of(t.outline).a < 0.8 ? 1 : contrastRatio(t.color, t.outline);
    if (rim >= wanted) continue;
    std::ostringstream s;
    s.precision(2);
    s << "text " << t.path << " " << quoted(t.text, t.shown) << " keeps " << std::fixed << std::max(onPlate, rim) << ":1 of contrast, under "
      << wanted << ":1 (give it a plate or an outline)";
    fault(s.str());
  }
  return faults;
}

}  // namespace e2e
