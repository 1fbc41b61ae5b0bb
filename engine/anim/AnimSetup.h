#pragma once

namespace eng {
class Registry;
class Runtime;
// Registers the scene-file loaders of AnimController (its parameters, clips and state machine) and
// of PoseLock and Attach.
void registerAnimParts(Registry& registry);
// The system that steps the animators of every scene.
void installAnimSystem(Runtime& runtime);
}  // namespace eng
