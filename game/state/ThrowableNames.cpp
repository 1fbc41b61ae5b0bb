/*
 * Recognises a copied throwable by its name alone: the copy suffix is cut off and the rest must
 * equal an entry of a fixed table.
 */
#include "game/state/ThrowableNames.h"

#include <algorithm>

namespace game {

const std::array<std::string_view, kThrowableTemplates>& throwableTemplateNames() {
  static constexpr std::array<std::string_view, kThrowableTemplates> names = {
      "hanger",    "hanger 1",  "hanger 2",  "hanger 3",  "hanger 4",  "hanger 5",  "hanger 6",  "hanger 7",
      "hanger 8",  "hanger 9",  "hanger 10", "hanger 11", "hanger 12", "hanger 13", "hanger 14", "hanger 15",
      "hanger 16", "hanger 17", "hanger 18", "hanger 19", "hanger 20", "hanger 21", "hanger 22", "hanger 23",
      "hanger 24", "hanger 25", "hanger 26", "hanger 27", "hanger 28", "hanger 29", "hanger 30", "hanger 31"};
  return names;
}

bool isThrowableCopy(std::string_view name) {
  constexpr std::string_view suffix = "(Clone)";
  if (!name.ends_with(suffix)) return false;
  // "hanger 7(Clone)" has 15 characters; less the suffix's 7 that leaves "hanger 7", which is
  // listed. "hanger 07(Clone)" leaves "hanger 07", which is not.
  const std::string_view base = name.substr(0, name.size() - suffix.size());
  const auto& names = throwableTemplateNames();
  return std::find(names.begin(), names.end(), base) != names.end();
}

}  // namespace game
