#pragma once
// Screenshots read back for window tests: the PNG's RGB pixels, and counts of the pixels near a
// colour.
#include <stb_image.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace window {

struct Png {
  int w = 0, h = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, stbi_image_free};
  // RGB of the pixel x from the left, y from the top.
  const unsigned char* at(int x, int y) const { return data.get() + (static_cast<std::size_t>(y) * w + x) * 3; }
  bool near(int x, int y, int r, int g, int b, int tol = 12) const {
    const unsigned char* p = at(x, y);
    return std::abs(p[0] - r) <= tol && std::abs(p[1] - g) <= tol && std::abs(p[2] - b) <= tol;
  }
  // Pixels within tol of (r, g, b) in the box [x0, x1) x [y0, y1) (all of it by default).
  long count(int r, int g, int b, int tol = 12, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) const {
    long n = 0;
    for (int y = y0; y < (y1 < 0 ? h : y1); ++y)
      for (int x = x0; x < (x1 < 0 ? w : x1); ++x) n += near(x, y, r, g, b, tol) ? 1 : 0;
    return n;
  }
};

inline Png readPng(const std::string& path) {
  Png img;
  int channels = 0;
  img.data.reset(stbi_load(path.c_str(), &img.w, &img.h, &channels, 3));
  return img;
}

}  // namespace window
