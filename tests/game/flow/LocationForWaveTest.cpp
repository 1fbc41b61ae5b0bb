// The wave-to-location rule and the start-up loader's variant of it.
#include <gtest/gtest.h>

#include "game/state/LocationForWave.h"

namespace {

// Checks the location given for a wave on both sides of the band edges, where an edge belongs to
// the band it opens (7.9 is still "FirstLocation", 8 is "SecondLocation"), below zero and far past
// the end.
struct Band {
  float wave;
  const char* location;
};

TEST(LocationForWave, BandsAreHalfOpenAndTheLastIsOpen) {
  const Band cases[] = {{0, "FirstLocation"},   {7.9f, "FirstLocation"}, {8, "SecondLocation"},
                        {11.5f, "SecondLocation"}, {12, "cityDay"},      {15, "cityDay"},
                        {16, "cityNight"},      {20, "GraveDay"},        {23.5f, "GraveDay"},
                        {24, "GraveNight"},     {27, "GraveNight"},      {28, "GraveNight"},
                        {40, "GraveNight"},     {-3, "FirstLocation"}};
  for (const Band& c : cases) EXPECT_EQ(game::locationForWave(c.wave), c.location) << c.wave;
}

TEST(LocationForWave, TheStartUpLoaderClosesTheLastBandAt28) {
  EXPECT_EQ(game::startUpLocationForWave(0), "FirstLocation");
  EXPECT_EQ(game::startUpLocationForWave(23.5f), "GraveDay");
  EXPECT_EQ(game::startUpLocationForWave(24), "GraveNight");
  EXPECT_EQ(game::startUpLocationForWave(27.9f), "GraveNight");
  // The result converts to false when there is no location, so a caller has to test it before
  // using the name.
  EXPECT_FALSE(game::startUpLocationForWave(28));
  EXPECT_FALSE(game::startUpLocationForWave(40));
}

}  // namespace
