#pragma once
// A fault in a scene, prefab or material file: which file, where in it (a JSON pointer such as
// "/objects/3/behaviours/0/health") and what was expected there.
#include <stdexcept>
#include <string>

namespace eng {

class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, std::string jsonPath, std::string expected)
      : std::runtime_error(file + ": at " + (jsonPath.empty() ? "/" : jsonPath) + ": " + expected),
        file_(std::move(file)),
        jsonPath_(std::move(jsonPath)),
        expected_(std::move(expected)) {}
  const std::string& file() const { return file_; }
  const std::string& jsonPath() const { return jsonPath_; }
  const std::string& expected() const { return expected_; }

 private:
  std::string file_, jsonPath_, expected_;
};

}  // namespace eng
