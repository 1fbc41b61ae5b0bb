/*
 * Describes a behaviour class or part type as JSON and lays that JSON out as text. describe()
 * creates a real instance in a temporary scene and dumps its fields, so the defaults are the
 * values the instance holds. describeText() sees only the JSON and relies on the keys describe()
 * writes, so the two must change together.
 */
#include "engine/runtime/Describe.h"

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Runtime.h"

namespace eng {
namespace {
using ojson = nlohmann::ordered_json;

ojson fieldRow(const FieldInfo& f, const Object& fresh) {
  ojson row;
  row["name"] = f.name;
  row["type"] = f.typeName;
  row["default"] = f.dump(fresh);
  row["hint"] = f.hint;
  return row;
}
}  // namespace

std::optional<ojson> describe(Runtime& runtime, std::string_view name) {
  const Registry& reg = runtime.registry();
  const BehaviourClass* cls = reg.find(name);
  // Behaviour classes come first: a part of the same name would not be reached.
  const PartType* part = cls ? nullptr : reg.part(name);
  if (!cls && !part) return std::nullopt;
  // Owns the host and the instance made below, and goes when the function returns, so everything
  // needed from them must be in d by then.
  std::unique_ptr<Scene> scratch = runtime.makeScene("(describe)");
  SceneObject& host = scratch->createObject("host");
  ojson d;
  d["name"] = std::string(name);
  d["kind"] = cls ? "behaviour" : "part";
  ojson fields = ojson::array();
  if (cls) {
    Behaviour& b = host.adoptBehaviour(cls->make(), *cls);
    for (auto& f : cls->fields) fields.push_back(fieldRow(f, b));
    ojson ops = ojson::array();
    for (auto& o : cls->operations) ops.push_back({{"name", o.name}, {"argument", argTypeName(o.arg)}});
    d["fields"] = std::move(fields);
    d["operations"] = std::move(ops);
  } else {
    Part& p = part->create(host);
    for (auto& f : part->fields) fields.push_back(fieldRow(f, p));
    d["fields"] = std::move(fields);
  }
  return d;
}

std::string describeText(const ojson& d) {
  std::string out = d["name"].get<std::string>() + " (" + d["kind"].get<std::string>() + ")\n";
  std::size_t nameW = 4, typeW = 4, defW = 7;
  for (auto& f : d["fields"]) {
    nameW = std::max(nameW, f["name"].get<std::string>().size());
    typeW = std::max(typeW, f["type"].get<std::string>().size());
    // Counting at most 24 characters keeps one long default from widening the column for every
    // row. pad() never cuts, so a default of 40 is printed whole and only its own hint moves
    // right.
    defW = std::max(defW, std::min<std::size_t>(f["default"].dump().size(), 24));
  }
  auto pad = [](std::string s, std::size_t w) { return s.size() < w ? s + std::string(w - s.size(), ' ') : s; };
  if (d["fields"].empty()) out += "  no fields\n";
  for (auto& f : d["fields"]) {
    std::string line = "  " + pad(f["name"], nameW) + "  " + pad(f["type"], typeW) + "  " + pad(f["default"].dump(), defW);
    // Without a hint the line may end in column padding, which the loop strips.
    if (!f["hint"].get<std::string>().empty()) line += "  " + f["hint"].get<std::string>();
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
  }
  // Parts have no such key and print nothing here, while a behaviour with an empty list says so.
  if (d.contains("operations")) {
    out += d["operations"].empty() ? "  no operations\n" : "  operations:\n";
    for (auto& o : d["operations"]) {
      const std::string arg = o["argument"];
      out += "    " + o["name"].get<std::string>() + (arg == "none" ? "()" : "(" + arg + ")") + "\n";
    }
  }
  return out;
}

}  // namespace eng
