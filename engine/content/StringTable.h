#pragma once
// The texts a player reads, in one language, by key. A label's text in a scene (and the text code
// writes into it) is the key; what shows on the screen is the table's entry for it. A table is a
// file of the catalogue, <root>/strings/<language>.json ("en", "ru"), one JSON object of keys to
// texts:
//   { "PLAY": "PLAY", "Level #": "Level #", "Lastly You Reached TVRoom": "Last run reached: the TV room" }
// How a text shows:
// - a key shows its entry;
// - a key followed by a number (whatever follows it holds no letter: "Level #3", "HITS 0", "7/10")
//   shows the key's entry followed by the same number, the longest such key winning;
// - a text without a letter shows as it is ("$ 12", "1 / 7");
// - any other text shows as it is, and is what a table is missing (`covers` says so).
// The empty table (no language chosen) shows every text as it is.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

class Catalogue;

class StringTable {
 public:
  StringTable() = default;
  // Reads a table from its file's JSON; anything but an object of strings is a ContentError
  // naming `file` and the key.
  static StringTable fromJson(const nlohmann::json& j, const std::string& file, std::string language);

  const std::string& language() const { return language_; }
  std::size_t size() const { return entries_.size(); }
  const std::map<std::string, std::string, std::less<>>& entries() const { return entries_; }

  // What shows for a text (the rules above).
  std::string shown(std::string_view text) const;
  // Whether the table says how `text` shows: it is a key, a key and a number, or it has no letter.
  bool covers(std::string_view text) const;

 private:
  // The entry of the key `text` starts with, when the rest of it is a number; null otherwise.
  const std::string* entryFor(std::string_view text, std::size_t& keyLength) const;

  std::string language_;
  std::map<std::string, std::string, std::less<>> entries_;
};

// The languages the catalogue has tables for, sorted ("en", "ru").
std::vector<std::string> tableLanguages(const Catalogue& catalogue);
// The catalogue's table of a language; a language it has no table for is a ContentError.
StringTable readStringTable(const Catalogue& catalogue, std::string_view language);

}  // namespace eng
