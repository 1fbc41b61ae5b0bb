/*
 * Gathers the set-up of the engine's modules into two calls, one for the part types and one for
 * the systems of a runtime's scenes.
 */
#include "engine/EngineSetup.h"

#include "engine/anim/AnimSetup.h"
#include "engine/core/Runtime.h"
#include "engine/media/MediaParts.h"
#include "engine/nav/NavSetup.h"
#include "engine/physics/PhysicsSetup.h"
#include "engine/render/RenderSetup.h"
#include "engine/ui/UiParts.h"
#include "engine/ui/UiSystem.h"

namespace eng {

void registerEngineParts(Registry& registry) {
  registerUiParts(registry);
  registerPhysicsParts(registry);
  registerNavParts(registry);
  registerAnimParts(registry);
  registerMediaParts(registry);
  registerRenderParts(registry);
}

void installSceneSystems(Runtime& runtime) {
  // The order of these calls is the stepping order: UI first, then physics, nav, animation, media
  // and rendering.
  runtime.addSystemFactory([](Scene& s) { return std::make_unique<UiSystem>(s); });
  installPhysicsSystems(runtime);
  installNavSystem(runtime);
  installAnimSystem(runtime);
  installMediaSystem(runtime);
  installRenderSystem(runtime);
}

}  // namespace eng
