#pragma once
// The current rescue mission: the scene stored in "LvlName", or the first one, "mission", while
// none is stored. A stored name that is not a scene of the game (a damaged or foreign save) opens
// nothing of its own: a warning names it and the first mission opens instead.
#include <string>

namespace eng {
class Behaviour;
}

namespace game {

// The scene to open for the current mission (warns when the stored name is no scene).
std::string currentMission(const eng::Behaviour& asking);

}  // namespace game
