#pragma once
namespace eng {
class Registry;
}
namespace test {
// Behaviours used by the engine's test scenes (tests/scenes).
void registerTestBehaviours(eng::Registry& registry);
}  // namespace test
