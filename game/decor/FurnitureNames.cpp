/*
 * Tests whether the first non-empty underscore-separated part of a name equals the id's decimal
 * text; a name of underscores alone matches nothing.
 */
#include "game/decor/FurnitureNames.h"

#include <string>

namespace game {

bool matchesNumber(std::string_view name, int id) {
  const std::size_t start = name.find_first_not_of('_');
  if (start == std::string_view::npos) return false;
  const std::size_t end = name.find('_', start);
  return name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start) == std::to_string(id);
}

}  // namespace game
