#pragma once
// The exploration run's nine areas, from the house out to the finish, and the names of the
// markers between them. An area's index is the number of the last marker passed: "checker1"
// leads into area 1, ... "checker8" into the finish. Each area has the sentence of this run's
// label (`RLevel`) and of the farthest-ever label (`HiLevel`).
#include <array>
#include <optional>
#include <string_view>

namespace game::area {

struct Area {
  std::string_view name;
  std::string_view reached;   // RLevel: this run got here last
  std::string_view farthest;  // HiLevel: the farthest any run got
};

inline constexpr std::array<Area, 9> kAreas{{
    {"TVRoom", "Lastly You Reached TVRoom", "The Farest Point is TVRoom"},
    {"BedRoom", "Lastly You Reached BedRoom", "А теперь коридор)"},
    {"BathRoom", "Lastly You Reached BathRoom", "The Farest Point is BathRoom"},
    {"Kitchen", "Lastly You Reached Kitchen", "The Farest Point is Kitchen"},
    {"WorkStreet", "Lastly You Reached WorkStreet", "The Farest Point is WorkStreet"},
    {"ShopStreet", "Lastly You Reached ShopStreet", "The Farest Point is ShopStreet"},
    {"Forest", "Lastly You Reached Forest", "The Farest Point is Forest"},
    {"GraveYard", "Lastly You Reached GraveYard", "The Farest Point is GraveYard"},
    {"Finish", "Lastly You Reached Finish", "The Farest Point is Finish"},
}};

inline constexpr std::string_view kHallMarker = "hallcheck";  // control passes to the joystick player
inline constexpr std::string_view kGoal = "gain";             // the finish line: Continue shows
inline constexpr std::array<std::string_view, 8> kMarkers{"checker1", "checker2", "checker3", "checker4",
                                                          "checker5", "checker6", "checker7", "checker8"};

// The area a stored value stands for: a whole number 0..8, nothing otherwise.
std::optional<int> areaOf(float value);
// 1..8 for "checker1".."checker8", nothing for any other name.
std::optional<int> markerNumber(std::string_view name);

// The markers in the order a run passes them: checker1, the hall, checker2 ... checker8, the goal.
inline constexpr std::array<std::string_view, 10> kRoute{"checker1", "hallcheck", "checker2", "checker3", "checker4",
                                                         "checker5", "checker6", "checker7", "checker8", "gain"};

}  // namespace game::area
