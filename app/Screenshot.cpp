/*
 * Encodes a pixel buffer as a PNG once its size is known to cover width x height x 4 bytes.
 */
#include "app/Screenshot.h"

#include <stb_image_write.h>

namespace app {

bool writePng(const std::string& path, int width, int height, std::vector<std::uint8_t> rgba) {
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    return false;
  // Byte 3 of each pixel is alpha; the vector came by value, so the caller's pixels stay as they
  // were.
  for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace app
