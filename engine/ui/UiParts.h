#pragma once

namespace eng {
class Registry;
// Registers the scene-file loaders of the UI parts.
void registerUiParts(Registry& registry);
}  // namespace eng
