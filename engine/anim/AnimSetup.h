#pragma once

namespace eng {
class Registry;
// Registers the scene-file loaders of AnimController (its parameters, clips and state machine) and
// of PoseLock and Attach.
void registerAnimParts(Registry& registry);
}  // namespace eng
