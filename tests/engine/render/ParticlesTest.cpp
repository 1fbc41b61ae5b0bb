// Particle bursts: how many are alive, where they fly, how they fade.
#include <gtest/gtest.h>

#include "engine/render/Particles.h"

namespace {
using namespace eng;

// Asks particlesAt for the particles of an effect at a chosen age and checks their number, place
// and colour. The tests start from these looks and change the one or two values they study. The
// output list is cleared before it is used again, so that counts and positions come from a single
// call.
ParticleLooks looks() {
  ParticleLooks l;
  l.count = 30;
  l.lifetime = 1;
  l.speed = 4;
  l.spread = 1;
  l.gravity = 0;
  l.color = {1, 0, 0, 1};
  l.colorEnd = {0, 0, 1, 0};
  return l;
}

TEST(Particles, ABurstLivesForItsLifetime) {
  std::vector<Particle> out;
  particlesAt(looks(), 0.5f, {}, Quat::identity(), {0, -9.81f, 0}, 1, out);
  EXPECT_EQ(out.size(), 30u);
  out.clear();
  // The end of life is exclusive: at an age equal to the lifetime the burst is already gone.
  particlesAt(looks(), 1.0f, {}, Quat::identity(), {0, -9.81f, 0}, 1, out);
  EXPECT_TRUE(out.empty());
}

TEST(Particles, ALoopKeepsAboutCountTimesLifetimeAlive) {
  ParticleLooks l = looks();
  l.loop = true;
  l.lifetime = 0.5f;
  std::vector<Particle> out;
  particlesAt(l, 3.0f, {}, Quat::identity(), {}, 1, out);
  // With loop set, the count acts as a rate per second: 30 × 0.5 s = 15 alive, give or take one at
  // the edges.
  EXPECT_NEAR(static_cast<float>(out.size()), 15.0f, 1.5f);
}

TEST(Particles, SpreadGravityAndFadeShapeTheFlight) {
  ParticleLooks l = looks();
  l.spread = 0;
  std::vector<Particle> out;
  particlesAt(l, 0.5f, {1, 2, 3}, Quat::identity(), {}, 7, out);
  for (const Particle& p : out) {
    EXPECT_NEAR(p.position.x, 1, 1e-4f);  // straight up
    EXPECT_NEAR(p.position.z, 3, 1e-4f);
    // Nominal speed would reach 2 + 0.5 × 4 = 4; the factor 0.6 lowers the bound to 3.2 to leave
    // room for slower particles.
    EXPECT_GT(p.position.y, 2 + 0.5f * 4 * 0.6f - 1e-3f);
    EXPECT_NEAR(p.color.r, 0.5f, 1e-5f);  // half way from red to clear blue
    EXPECT_NEAR(p.color.a, 0.5f, 1e-5f);
  }
  // The effect's turn turns the flight; full spread stays in the upper half.
  out.clear();
  l.spread = 1;
  particlesAt(l, 0.5f, {}, Quat::euler(0, 0, 180), {}, 7, out);
  for (const Particle& p : out) EXPECT_LE(p.position.y, 1e-4f);
  // Gravity pulls them down by half g t squared.
  std::vector<Particle> fall, still;
  particlesAt(looks(), 0.4f, {}, Quat::identity(), {0, -10, 0}, 3, still);
  ParticleLooks g = looks();
  g.gravity = 1;
  particlesAt(g, 0.4f, {}, Quat::identity(), {0, -10, 0}, 3, fall);
  ASSERT_EQ(fall.size(), still.size());
  // Both bursts use seed 3, so they pair up by index and differ by the fall alone: 0.5 × 10 × 0.4²
  // = 0.8.
  for (std::size_t i = 0; i < fall.size(); ++i) EXPECT_NEAR(still[i].position.y - fall[i].position.y, 0.8f, 1e-4f);
}

TEST(Particles, TheSameSeedGivesTheSameBurst) {
  std::vector<Particle> a, b, c;
  particlesAt(looks(), 0.3f, {}, Quat::identity(), {}, 42, a);
  particlesAt(looks(), 0.3f, {}, Quat::identity(), {}, 42, b);
  particlesAt(looks(), 0.3f, {}, Quat::identity(), {}, 43, c);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
  EXPECT_NE(a[0].position, c[0].position);
}

}  // namespace
