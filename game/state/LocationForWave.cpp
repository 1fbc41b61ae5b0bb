#include "game/state/LocationForWave.h"

#include "game/state/SceneNames.h"

namespace game {
namespace {
struct Band {
  float below;
  std::string_view location;
};
// The limits must rise, as the first match wins, and each is exclusive: wave 7 gives
// FirstLocation, 8 gives SecondLocation, and 24 runs past the table to GraveNight.
constexpr Band kBands[] = {{8, scene::FirstLocation}, {12, scene::SecondLocation}, {16, scene::cityDay},
                           {20, scene::cityNight},    {24, scene::GraveDay}};
constexpr float kCampaignEnd = 28;
}  // namespace

std::string_view locationForWave(float wave) {
  for (const Band& b : kBands)
    if (wave < b.below) return b.location;
  return scene::GraveNight;
}

std::optional<std::string_view> startUpLocationForWave(float wave) {
  // Wave 27 still gets a location, 28 gets none.
  if (wave >= kCampaignEnd) return std::nullopt;
  return locationForWave(wave);
}

}  // namespace game
