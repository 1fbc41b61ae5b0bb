#pragma once
// A monotonic arena: many small things made one after another and let go all together when the
// arena goes (a load's steps and their keys). Things are never moved, so pointers to them hold
// for the arena's life. Only trivially destructible things: nothing is destroyed one by one.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng {

class Arena {
 public:
  explicit Arena(std::size_t chunk = 16 * 1024) : chunk_(chunk) {}
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;

  template <class T, class... Args>
  T& make(Args&&... args) {
    static_assert(std::is_trivially_destructible_v<T>, "the arena destroys nothing");
    return *::new (allocate(sizeof(T), alignof(T))) T{std::forward<Args>(args)...};
  }

  // A copy of the text that lives as long as the arena.
  std::string_view copy(std::string_view text) {
    if (text.empty()) return {};
    char* at = static_cast<char*>(allocate(text.size(), 1));
    std::memcpy(at, text.data(), text.size());
    return {at, text.size()};
  }

 private:
  void* allocate(std::size_t size, std::size_t align) {
    std::size_t at = (used_ + align - 1) / align * align;
    if (chunks_.empty() || at + size > size_) {
      size_ = std::max(chunk_, size + align);
      chunks_.push_back(std::make_unique<std::byte[]>(size_));
      at = 0;  // a new chunk is aligned for anything
    }
    used_ = at + size;
    return chunks_.back().get() + at;
  }

  std::size_t chunk_;
  std::vector<std::unique_ptr<std::byte[]>> chunks_;
  std::size_t size_ = 0;  // of the last chunk
  std::size_t used_ = 0;  // of the last chunk
};

}  // namespace eng
