// The synthesised sounds and the mixer that plays SoundSources: cursors, loops, pauses, ends.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/media/Mixer.h"
#include "engine/media/SoundBank.h"
#include "engine/media/SoundSource.h"
#include "support/TestWorld.h"

namespace {
using namespace eng;

TEST(SoundBank, HasTheGamesSoundsShortAndAudible) {
  SoundBank bank;
  for (const char* name : {"swish", "thud", "scream", "footsteps", "chime"}) {
    const auto* s = bank.find(name);
    ASSERT_TRUE(s) << name;
    // The cast makes this a floating-point division, so fractions of a second count against the
    // bounds of 0.1 and 1.5.
    double seconds = static_cast<double>(s->size()) / SoundBank::kSampleRate;
    EXPECT_GT(seconds, 0.1) << name;
    EXPECT_LE(seconds, 1.5) << name;
    float peak = 0;
    for (float v : *s) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.3f) << name;
    EXPECT_LE(peak, 1.0f) << name;
  }
  // A missing name gives null. The mixer test below relies on this same name staying unknown.
  EXPECT_EQ(bank.find("trumpet"), nullptr);
  // The same samples every time.
  EXPECT_EQ(*SoundBank().find("swish"), *bank.find("swish"));
}

// The mixer is built from the bank, so the bank must stay declared before it.
struct MixerFixture : ::testing::Test {
  test::TestWorld world;
  SoundBank bank;
  Mixer mixer{bank};
  std::vector<float> out;
  SoundSource& source(const std::string& sound) {
    auto& s = world.scene().createObject("S " + sound).addPart<SoundSource>();
    s.sound = sound;
    return s;
  }
  // Mixes exactly n samples into a zeroed buffer, so what an earlier call left in it can't pass
  // for sound.
  void mix(std::size_t n) {
    out.assign(n, 0);
    mixer.mix(world.scene(), out, 1, world.log());
  }
  void SetUp() override { world.emptyScene(); }
};

TEST_F(MixerFixture, APlayingSoundAdvancesAndFinishes) {
  SoundSource& s = source("thud");
  const auto& clip = *bank.find("thud");
  mix(100);
  EXPECT_EQ(out[10], 0);  // nothing plays yet
  s.play();
  mix(100);
  EXPECT_EQ(s.cursor, 100u);
  // The mixer puts the sum through tanh, so even at full volume a sample comes out slightly
  // smaller than in the clip.
  EXPECT_NEAR(out[50], std::tanh(clip[50]), 1e-6f);
  // 100 samples are already played, so asking for a whole clip runs 100 past the end: the source
  // stops and its cursor goes back to 0.
  mix(clip.size());
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.cursor, 0u);
}

TEST_F(MixerFixture, LoopsStartOverAndPausesKeepTheirPlace) {
  SoundSource& s = source("footsteps");
  s.loop = true;
  s.play();
  const std::size_t len = bank.find("footsteps")->size();
  // Ten samples more than the clip holds: the loop wraps round and the cursor stands at (len + 10)
  // - len = 10.
  mix(len + 10);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(s.cursor, 10u);
  s.pause();
  mix(500);
  EXPECT_EQ(s.cursor, 10u);
  for (float v : out) EXPECT_EQ(v, 0);
}

TEST_F(MixerFixture, VolumeScalesAndUnknownSoundsEndWithOneWarning) {
  SoundSource& quiet = source("chime");
  quiet.volume = 0.5f;
  quiet.play();
  mix(64);
  // The volume is applied before tanh, not after it; the two orders give different values.
  EXPECT_NEAR(out[40], std::tanh(0.5f * (*bank.find("chime"))[40]), 1e-6f);
  // Stopped so that the later mixes hold only the unknown sound.
  quiet.stop();
  SoundSource& odd = source("trumpet");
  odd.play();
  mix(10);
  EXPECT_FALSE(odd.isPlaying());
  // Played a second time to show that the warning is given once for a sound and not at every
  // attempt.
  odd.play();
  mix(10);
  EXPECT_EQ(world.log().warningCount(), 1u);
}

}  // namespace
