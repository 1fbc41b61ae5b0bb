#pragma once
// Internal to engine/nav: the navigation meshes a run has built, by what each was built from (the
// static colliders' triangles and the settings). A location loaded again, or another whose ground,
// castle and scenery stand where the first one's did, takes its mesh from here instead of
// building it anew. A mesh depends on nothing but its input, so the one found here is the one a
// build would make, byte for byte. One cache a program (World::shared); safe from several
// threads, since a load prepares its scene off the main thread.
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/nav/NavMeshBuilder.h"

namespace eng {

class NavMeshCache {
 public:
  // The most meshes kept; the one used longest ago goes first.
  static constexpr std::size_t kMaxMeshes = 8;

  // The mesh for this input: a copy of the one built from the same input before, or built now and
  // kept. A build that fails is kept too, with its reason in `whyNot`.
  NavMeshData meshFor(const NavInput& input, const NavSettings& settings, std::string& whyNot);
  // How many meshes were built (not found) so far.
  std::size_t builds() const;

 private:
  struct Entry {
    NavInput input;
    NavSettings settings;
    std::vector<unsigned char> data;  // empty when the build failed
    std::string whyNot;
  };

  mutable std::mutex mutex_;
  std::deque<Entry> entries_;  // the one used last at the back
  std::size_t builds_ = 0;
};

}  // namespace eng
