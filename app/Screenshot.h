#pragma once
// PNG screenshots of the window (stb_image_write).
#include <cstdint>
#include <string>
#include <vector>

namespace app {

// Writes RGBA pixels (rows from the top) as an opaque PNG; false if the file cannot be written.
bool writePng(const std::string& path, int width, int height, std::vector<std::uint8_t> rgba);

}  // namespace app
