#pragma once
// What one subsystem asks of another's behaviours. Game folders do not include each other: they
// find a behaviour on an object by the class name the scenes use and call its operations by the
// names the registry knows, as buttons, delayed calls and animation events do.
#include <string_view>

namespace eng {
class Behaviour;
class SceneObject;
}  // namespace eng

namespace game {

// The classes other subsystems look for, by their data names.
namespace cls {
inline constexpr std::string_view objectscript = "objectscript";  // a throwable's or breakable's burst
inline constexpr std::string_view thingScript = "thingScript";    // the marker of a mission's things
inline constexpr std::string_view loadingScreen = "loadingScreen";  // the fade loader on a LoadScript
inline constexpr std::string_view GroundScript = "GroundScript";  // a mission's ground, which hears landings
inline constexpr std::string_view PirateRunning = "PirateRunning";
inline constexpr std::string_view TargetAppear = "TargetAppear";  // a throwable's aim marker
}  // namespace cls

// Whether the object carries a behaviour of this class.
bool has(const eng::SceneObject& o, std::string_view className);
// Calls operation `op` (taking nothing, or the object `argument`) of the behaviour of this class
// on the object. Its absence is a fault of the scene: MissingReference names the class, and the
// hook that asked stops with one logged error. An operation the class does not have is a fault
// of the code (std::logic_error).
void call(const eng::SceneObject& o, std::string_view className, std::string_view op);
void call(const eng::SceneObject& o, std::string_view className, std::string_view op, eng::SceneObject* argument);

// How a battle or a mission ends in another scene: the fade loader (loadingScreen) on the scene's
// LoadScript object shows its panel and opens the scene it names a second later.
void fadeOut(const eng::SceneObject& loadScript);

}  // namespace game
