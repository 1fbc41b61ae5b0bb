#include "app/OutputPaths.h"

#include <filesystem>

namespace app {
namespace fs = std::filesystem;
namespace {

fs::path resolved(const std::string& path) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
  return ec ? fs::absolute(path).lexically_normal() : p;
}

}  // namespace

std::optional<std::string> overwrites(const std::string& output, const std::string& save, const std::string& inputScript) {
  const fs::path out = resolved(output);
  if (out == resolved(save)) return "the save";
  for (const char* companion : {"-wal", "-shm"})
    if (out == resolved(save + companion)) return std::string("the save's ") + companion + " file";
  if (!inputScript.empty() && out == resolved(inputScript)) return "the input script";
  return std::nullopt;
}

}  // namespace app
