# The portability check's planted faults, one per rule, and lines it lets through (PlantedFaults.cmake).
# (No semicolons: each entry is an element of a CMake list.)
set(FAULTS
  "engine/prefs/Planted.cpp|  auto bits = std::bit_cast<std::uint32_t>(f)"
  "engine/content/Planted.cpp|  auto r = std::to_chars(buf, buf + 32, f)"
  "app/Planted.cpp|  auto r = std::from_chars(b, e, t)"
  "game/flow/Planted.cpp|#include <ranges>"
  "game/defence/Planted.cpp|  for (auto& z : zombies | std::views::filter(alive)) {}"
  "game/throwing/Planted.cpp|  std::ranges::sort(v)"
  "engine/core/Planted.h|#include <source_location>"
  "engine/core/PlantedWhere.cpp|void log(std::source_location where = std::source_location::current())"
  "platform/gl/Planted.cpp|#include <format>"
  "app/bot/Planted.cpp|  auto s = std::format(\"{}\", x)"
  "engine/nav/Planted.cpp|  std::jthread worker(run)"
  "engine/physics/Planted.cpp|  std::atomic_ref<int> r(n)"
  "game/house/Planted.h|#include <coroutine>"
  "game/missions/Planted.cpp|  std::suspend_always initial_suspend() noexcept"
  "engine/content/PlantedArena.h|#include <memory_resource>"
  "engine/content/PlantedArena.cpp|  std::pmr::vector<int> v{&arena}")
set(ALLOWED
  "engine/core/Fine.h|// as std::to_chars writes it, std::bit_cast<float>, <ranges> and std::views::filter"
  "engine/core/Fine.cpp|  auto v = eng::readDouble(text)"
  "game/Fine.cpp|  auto bits = eng::bitCast<std::uint32_t>(f)"
  "app/Fine.cpp|  std::sort(v.begin(), v.end())"
  "app/Fine2.cpp|  auto s = fmt::format(\"{}\", x)"
  "engine/core/Coroutine.h|#include <coroutine>"
  "tests/engine/Fine.cpp|  auto r = std::to_chars(buf, buf + 32, f)")
