/*
 * Turns one language's JSON file from the catalogue into a map of keys to texts, and finds what to
 * show for a given text. The whole text is tried as a key first, then shorter prefixes that leave
 * a tail without letters, and last the text stands for itself. The coverage check repeats these
 * steps, so the two must change together.
 */
#include "engine/content/StringTable.h"

#include <algorithm>

#include "engine/content/Catalogue.h"
#include "engine/content/ContentError.h"

namespace eng {
namespace {
constexpr std::string_view kFolder = "Strings";

// Letters are what a number never holds: ASCII letters and every byte of a letter beyond ASCII
// (UTF-8's lead and continuation bytes).
bool isLetter(char c) {
  // char may be signed; without the cast, bytes from 0x80 up would compare as negative and not
  // count as letters.
  const auto u = static_cast<unsigned char>(c);
  return u >= 0x80 || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}
bool hasLetter(std::string_view s) { return std::any_of(s.begin(), s.end(), isLetter); }
}  // namespace

StringTable StringTable::fromJson(const nlohmann::json& j, const std::string& file, std::string language) {
  if (!j.is_object()) throw ContentError(file, "", "an object of keys and the texts they show");
  StringTable t;
  t.language_ = std::move(language);
  for (const auto& [key, value] : j.items()) {
    if (!value.is_string()) throw ContentError(file, "/" + key, "the text this key shows");
    t.entries_.emplace(key, value.get<std::string>());
  }
  return t;
}

// Tries prefixes from long to short, so the first hit is the longest key. In "Level #3" the last
// letter ends at 5, so lengths 7, 6 and 5 are candidates, and "Level #" matches at 7. The whole
// text is not tried here; callers look it up themselves.
const std::string* StringTable::entryFor(std::string_view text, std::size_t& keyLength) const {
  // The key ends at the last letter or after it; the rest is the number.
  std::size_t lastLetter = text.size();
  while (lastLetter > 0 && !isLetter(text[lastLetter - 1])) --lastLetter;
  // Must precede the loop: for an empty text size() - 1 would wrap, and an unsigned n is never
  // below 0.
  if (lastLetter == 0) return nullptr;
  for (std::size_t n = text.size() - 1; n >= lastLetter; --n) {
    if (auto it = entries_.find(text.substr(0, n)); it != entries_.end()) {
      keyLength = n;
      return &it->second;
    }
  }
  return nullptr;
}

std::string StringTable::shown(std::string_view text) const {
  if (auto it = entries_.find(text); it != entries_.end()) return it->second;
  std::size_t keyLength = 0;
  if (const std::string* entry = entryFor(text, keyLength)) return *entry + std::string(text.substr(keyLength));
  return std::string(text);
}

bool StringTable::covers(std::string_view text) const {
  std::size_t keyLength = 0;
  return entries_.find(text) != entries_.end() || !hasLetter(text) || entryFor(text, keyLength);
}

std::vector<std::string> tableLanguages(const Catalogue& catalogue) { return catalogue.resourceNames(kFolder); }

StringTable readStringTable(const Catalogue& catalogue, std::string_view language) {
  const std::string path = std::string(kFolder) + "/" + std::string(language);
  const auto* file = catalogue.resource(path);
  if (!file) throw ContentError(path, "", "a table of the texts in this language (content/strings/<language>.json)");
  return StringTable::fromJson(readJsonFile(*file), file->generic_string(), std::string(language));
}

}  // namespace eng
