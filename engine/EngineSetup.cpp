/*
 * Registers the part types of each engine area with a registry, and hands a runtime one factory
 * for each scene system. The factories only run when they are given a Scene, so nothing is built
 * here. Those that need more than the scene hold references into the runtime.
 */
#include "engine/EngineSetup.h"

#include "engine/anim/AnimSetup.h"
#include "engine/anim/AnimSystem.h"
#include "engine/content/SceneLoader.h"
#include "engine/media/MediaParts.h"
#include "engine/media/MediaSystem.h"
#include "engine/nav/NavSetup.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PhysicsSetup.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSetup.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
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
  // The captures are references to the runtime's own input and strings, so they must still exist
  // whenever a scene's systems are made.
  runtime.addSystemFactory([&input = runtime.input(), &strings = runtime.strings()](Scene& s) {
    return std::make_unique<UiSystem>(s, input, strings);
  });
  runtime.addSystemFactory([](Scene& s) { return std::make_unique<PhysicsWorld>(s); });
  runtime.addSystemFactory([](Scene& s) { return std::make_unique<Physics2DWorld>(s); });
  runtime.addSystemFactory([](Scene& s) { return std::make_unique<NavSystem>(s); });
  runtime.addSystemFactory([](Scene& s) { return std::make_unique<AnimSystem>(s); });
  runtime.addSystemFactory([](Scene& s) { return std::make_unique<MediaSystem>(s); });
  // Rendering alone also needs the registry and the catalogue, the latter taken from the runtime's
  // loader.
  runtime.addSystemFactory([&registry = runtime.registry(), &catalogue = runtime.loader().catalogue()](Scene& s) {
    return std::make_unique<RenderSystem>(s, registry, catalogue);
  });
}

}  // namespace eng
