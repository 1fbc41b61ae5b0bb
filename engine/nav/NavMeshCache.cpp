/*
 * Finds a mesh by comparing its whole input with that of each kept entry, and builds it when none
 * matches. The mutex guards the list and the counter but is not held during a build, so a slow
 * build doesn't hold up other threads. Callers own the data they get, whether copied from an entry
 * or just built.
 */
#include "engine/nav/NavMeshCache.h"

#include <DetourAlloc.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace eng {
namespace {

// Bit for bit: a mesh is kept for exactly the numbers it was built from (0 and -0 differ).
template <class T>
bool sameBits(const std::vector<T>& a, const std::vector<T>& b) {
  // The data pointer of an empty vector may be null, which memcmp must not be given.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

static_assert(sizeof(NavSettings) == 6 * sizeof(float), "every setting is a float, compared below bit for bit");

bool sameInput(const NavInput& a, const NavSettings& as, const NavInput& b, const NavSettings& bs) {
  // The settings are compared first, as they are far smaller than the triangle lists.
  return std::memcmp(&as, &bs, sizeof(NavSettings)) == 0 && sameBits(a.vertices, b.vertices) &&
         sameBits(a.triangles, b.triangles) && sameBits(a.walkable, b.walkable);
}

NavMeshData copyOf(const std::vector<unsigned char>& bytes) {
  NavMeshData out;
  if (bytes.empty()) return out;
  // Uses Detour's allocator because NavMeshData frees with dtFree. If it fails, the result is
  // empty.
  out.data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(bytes.size()), DT_ALLOC_PERM));
  if (!out.data) return out;
  std::memcpy(out.data, bytes.data(), bytes.size());
  out.size = static_cast<int>(bytes.size());
  return out;
}

}  // namespace

NavMeshData NavMeshCache::meshFor(const NavInput& input, const NavSettings& settings, std::string& whyNot) {
  // Reads entries_, so it must be called with the mutex held.
  const auto find = [&] {
    return std::find_if(entries_.begin(), entries_.end(),
                        [&](const Entry& e) { return sameInput(e.input, e.settings, input, settings); });
  };
  {
    std::lock_guard lock(mutex_);
    if (auto it = find(); it != entries_.end()) {
      // Moved out before the erase, which destroys the element, then put at the back as the entry
      // used last.
      Entry found = std::move(*it);
      entries_.erase(it);
      whyNot = found.whyNot;
      NavMeshData out = copyOf(found.data);
      entries_.push_back(std::move(found));
      return out;
    }
  }
  // Built outside the lock: another load may build at the same time (the same mesh, if the same
  // input: either is kept).
  std::string problem;
  NavMeshData built = buildNavMesh(input, settings, problem);
  Entry made{input, settings, {}, problem};
  // The entry keeps its own bytes, since built goes to the caller.
  if (built.data) made.data.assign(built.data, built.data + built.size);
  whyNot = problem;
  std::lock_guard lock(mutex_);
  ++builds_;
  // Looks again because another thread may have stored the same input while the lock was free; a
  // duplicate would take up one of the few places. The build is counted either way.
  if (find() == entries_.end()) {
    // The front holds the entry unused for longest.
    if (entries_.size() == kMaxMeshes) entries_.pop_front();
    entries_.push_back(std::move(made));
  }
  return built;
}

std::size_t NavMeshCache::builds() const {
  std::lock_guard lock(mutex_);
  return builds_;
}

}  // namespace eng
