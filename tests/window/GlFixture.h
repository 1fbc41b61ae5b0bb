#pragma once
// A window with an OpenGL context and the renderer, over a test world whose screen is the
// window's size (540 x 960), so one screen pixel is one framebuffer pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"
#include "support/TestWorld.h"

namespace window {

struct Rgb {
  int r, g, b;
  bool near(Rgb o, int tol = 12) const {
    return std::abs(r - o.r) <= tol && std::abs(g - o.g) <= tol && std::abs(b - o.b) <= tol;
  }
};
inline std::ostream& operator<<(std::ostream& os, Rgb c) { return os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

constexpr Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

class GlFixture : public ::testing::Test {
 protected:
  static constexpr int kW = 540, kH = 960;
  std::unique_ptr<eng::gl::GlWindow> window;
  std::unique_ptr<eng::gl::Renderer> renderer;
  std::unique_ptr<test::TestWorld> world;
  std::vector<std::uint8_t> pixels;

  void SetUp() override {
    window = std::make_unique<eng::gl::GlWindow>(eng::gl::GlWindow::Options{"test", kW, kH, true, false, false});
    world = std::make_unique<test::TestWorld>(test::TestWorld::Extra{}, eng::RuntimeConfig{1, true, {kW, kH}});
    renderer = std::make_unique<eng::gl::Renderer>(world->log());
  }
  void TearDown() override {
    world.reset();
    renderer.reset();
    window.reset();
  }
  eng::Scene& load(const std::string& json) {
    eng::Scene& s = world->loadText(json);
    world->frame();
    return s;
  }
  void draw() {
    renderer->drawFrame(world->scene(), {kW, kH, {0, 0, kW, kH}});
    pixels = renderer->readPixels({0, 0, kW, kH});
  }
  // The pixel at x from the left, y from the top.
  Rgb at(int x, int y) const {
    std::size_t i = (static_cast<std::size_t>(y) * kW + static_cast<std::size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
};

}  // namespace window
