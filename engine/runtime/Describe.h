#pragma once
// What scene data may set on a behaviour class or an engine part type: its fields with their
// types, the values a fresh one holds and their hints, and a behaviour's operations. --describe
// prints it; tools read it as JSON.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

class Runtime;

// {"name", "kind": "behaviour"|"part", "fields": [{"name", "type", "default", "hint"}...],
//  "operations": [{"name", "argument"}...]}, or nothing if no class or part has this name.
// A fresh instance is made in a scene of its own that never runs, to read the defaults.
std::optional<nlohmann::ordered_json> describe(Runtime& runtime, std::string_view name);

// The same as aligned lines of text for people.
std::string describeText(const nlohmann::ordered_json& d);

}  // namespace eng
