#pragma once
// The content files a run has read, each parsed once: the content does not change while the game
// runs, so a scene switch reads only the files no scene before it used (every location shares the
// walkers, the throwables, the HUD...). Safe to use from several threads (loads parse off the main
// thread).
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

class ContentFiles {
 public:
  struct File {
    std::shared_ptr<const nlohmann::json> doc;
    // Every prefab the file names (instances and template references), in name order.
    std::vector<std::string> prefabs;
    // The JSON pointer of the first mention of a prefab the file names (for an error).
    std::string pointerOf(std::string_view prefab) const;
  };

  // The file, read and parsed on first use. Throws ContentError.
  std::shared_ptr<const File> read(const std::filesystem::path& file);
  // A document held in memory (a scene made from text): its prefabs, without keeping it.
  static File of(nlohmann::json doc);

 private:
  std::mutex mutex_;
  std::map<std::filesystem::path, std::shared_ptr<const File>> files_;
};

}  // namespace eng
