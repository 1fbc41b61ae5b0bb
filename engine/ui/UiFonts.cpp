#include "engine/ui/UiFonts.h"

#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"

namespace eng {
namespace {
constexpr ImWchar kRanges[] = {
    0x0020, 0x00FF,  // Basic Latin, Latin-1 supplement
    0x0100, 0x017F,  // Latin extended-A
    0x0400, 0x045F,  // Cyrillic
    0x0490, 0x0491,  // Ґ ґ
    0x2010, 0x2027,  // dashes, quotes, bullet, ellipsis
    0x2030, 0x203A,  // per mille, guillemets
    0x20AC, 0x20AC,  // euro
    0x2116, 0x2116,  // numero sign
    0x2190, 0x2193,  // arrows
    0x2605, 0x2606,  // stars
    0,
};

// Where fonts-dejavu-core puts the font (and where other systems keep DejaVu).
std::string findFont(const char* file) {
  for (const char* dir : {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/", "/usr/local/share/fonts/"}) {
    std::string path = std::string(dir) + file;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return path;
  }
  return {};
}
}  // namespace

const unsigned short* uiGlyphRanges() { return kRanges; }

UiFonts::UiFonts(ImFontAtlas& atlas, Log& log) {
  std::string regularPath = findFont("DejaVuSans.ttf");
  std::string boldPath = findFont("DejaVuSans-Bold.ttf");
  if (boldPath.empty()) boldPath = regularPath;
  if (regularPath.empty()) {
    log.warning("DejaVu Sans is not installed (fonts-dejavu-core): text is drawn without Cyrillic letters");
    ImFont* f = atlas.AddFontDefault();
    fonts_.push_back({13, false, f});
    return;
  }
  struct Want {
    float size;
    bool bold;
  };
  for (Want w : {Want{20, false}, Want{40, false}, Want{80, false}, Want{40, true}, Want{80, true}}) {
    ImFontConfig cfg;
    cfg.OversampleH = w.size >= 40 ? 1 : 2;
    cfg.OversampleV = 1;
    cfg.PixelSnapH = false;
    ImFont* f = atlas.AddFontFromFileTTF((w.bold ? boldPath : regularPath).c_str(), w.size, &cfg, kRanges);
    if (f) fonts_.push_back({w.size, w.bold, f});
  }
  hasCyrillic_ = !fonts_.empty();
  if (fonts_.empty()) fonts_.push_back({13, false, atlas.AddFontDefault()});
}

ImFont* UiFonts::pick(float px, bool bold) const {
  // The smallest baked size that is not much smaller than wanted, of the wanted weight.
  const Baked* best = nullptr;
  for (const Baked& b : fonts_) {
    if (b.bold != bold && std::any_of(fonts_.begin(), fonts_.end(), [&](const Baked& o) { return o.bold == bold; }))
      continue;
    if (!best) {
      best = &b;
      continue;
    }
    bool bFits = b.size >= px * 0.9f, bestFits = best->size >= px * 0.9f;
    if (bFits && (!bestFits || b.size < best->size)) best = &b;
    else if (!bFits && !bestFits && b.size > best->size) best = &b;
  }
  return best ? best->font : nullptr;
}

}  // namespace eng
