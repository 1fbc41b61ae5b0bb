// Scene-wide values: a file's "setAll" rules (the format is described in SceneBuilder.h).
#include "engine/content/ContentBuilder.h"
#include "engine/content/ObjectProps.h"
#include "engine/content/Registry.h"
#include "engine/core/Scene.h"

#include <string_view>
#include <vector>

namespace eng {
namespace {

// Where `part` first occurs in `text` at or after `from` (npos if nowhere), in time linear in
// both (Knuth-Morris-Pratt): a name is content's, and a long one must not make matching slow.
std::size_t findFrom(std::string_view text, std::string_view part, std::size_t from) {
  if (part.empty()) return from;
  std::vector<std::size_t> fail(part.size(), 0);
  for (std::size_t i = 1, k = 0; i < part.size(); ++i) {
    while (k > 0 && part[i] != part[k]) k = fail[k - 1];
    if (part[i] == part[k]) ++k;
    fail[i] = k;
  }
  for (std::size_t i = from, k = 0; i < text.size(); ++i) {
    while (k > 0 && text[i] != part[k]) k = fail[k - 1];
    if (text[i] == part[k]) ++k;
    if (k == part.size()) return i + 1 - k;
  }
  return std::string_view::npos;
}

// '*' matches any run of characters, everything else itself. The pieces between the stars are
// found left to right, each at its first place after the one before: if they fit anywhere in
// that order they fit there, so no choice is ever undone and the time is linear in the name.
bool namedLike(std::string_view pattern, std::string_view name) {
  const auto first = pattern.find('*');
  if (first == std::string_view::npos) return pattern == name;
  const auto last = pattern.rfind('*');
  const std::string_view head = pattern.substr(0, first), tail = pattern.substr(last + 1);
  if (name.size() < head.size() + tail.size() || name.substr(0, head.size()) != head ||
      name.substr(name.size() - tail.size()) != tail)
    return false;
  const std::string_view middle = name.substr(head.size(), name.size() - head.size() - tail.size());
  std::size_t at = 0;
  for (std::size_t star = first; star < last;) {
    const std::size_t next = pattern.find('*', star + 1);
    const std::string_view piece = pattern.substr(star + 1, next - star - 1);
    const std::size_t found = findFrom(middle, piece, at);
    if (found == std::string_view::npos) return false;
    at = found + piece.size();
    star = next;
  }
  return true;
}

// `values` without the keys `own` writes: what a file writes on a target itself beats its rules.
nlohmann::json withoutKeysOf(const nlohmann::json& values, const nlohmann::json* own) {
  if (!own) return values;
  nlohmann::json out = values;
  for (auto& [k, v] : own->items()) out.erase(k);
  return out;
}

// The same, copied into `kept` only when `own` writes one of the keys (most targets write none).
const nlohmann::json& valuesFor(const nlohmann::json& values, const nlohmann::json* own, nlohmann::json& kept) {
  // The result refers either to `values` or to `kept`, so the caller's `kept` has to outlive its
  // use.
  if (!own) return values;
  bool overlap = false;
  for (auto& [k, v] : own->items()) overlap = overlap || values.contains(k);
  if (!overlap) return values;
  kept = withoutKeysOf(values, own);
  return kept;
}

// A name listed twice stays in the result twice, so its targets are then set and counted twice.
std::vector<std::string> matchList(const nlohmann::json& m, const LoadContext& c, const Registry& reg) {
  std::vector<std::string> out;
  const auto check = [&](const nlohmann::json& e, const LoadContext& ec) {
    if (!e.is_string() || (e != "object" && !reg.part(e.get<std::string>()) && !reg.find(e.get<std::string>())))
      ec.fail("a part type, a behaviour class or \"object\"");
    out.push_back(e.get<std::string>());
  };
  if (m.is_array()) {
    for (std::size_t i = 0; i < m.size(); ++i) check(m[i], c.at(i));
    if (out.empty()) c.fail("a part type, a behaviour class, \"object\" or a list of them");
  } else {
    check(m, c);
  }
  return out;
}
}  // namespace

void ContentBuilder::applyRules(const Action& a, Batch& b) {
  if (!a.j->is_array()) a.ctx.fail("a list of rules {\"under\", \"named\", \"match\", \"values\"}");
  for (std::size_t i = 0; i < a.j->size(); ++i) {
    const json& rule = (*a.j)[i];
    const LoadContext rc = a.ctx.at(i);
    expectKeys(rule, rc, {"under", "named", "match", "values"});
    if (!rule.contains("match") || !rule.contains("values")) rc.fail("a rule with \"match\" and \"values\"");
    // Rules run in list order, so on a shared target a later rule is applied over an earlier one.
    // Matching nothing is an error, which brings a misspelt object name to light.
    if (applyRule(rule, a, rc, b) == 0) {
      std::string where = rule.contains("under") ? " under " + rule["under"].dump() : "";
      rc.fail("a rule that matches something (nothing" + where + " matches " + rule["match"].dump() + ")");
    }
  }
}

// Sets the rule's values on every target in its reach; returns how many it matched.
int ContentBuilder::applyRule(const json& rule, const Action& a, const LoadContext& rc, Batch& b) {
  // The walks start here, each start included: the "under" path, else the action's root, else
  // every root of the scene. Objects that are not this file's to change are left out later, by
  // `visit`.
  std::vector<Placement*> reach;
  if (auto u = rule.find("under"); u != rule.end()) {
    if (!u->is_string()) rc.at("under").fail("a path of this file");
    reach.push_back(&rc.at("under").resolvePath(u->get<std::string>()).placement());
  } else if (a.root) {
    reach.push_back(&a.root->placement());
  } else {
    for (SceneObject* r : scene_.roots()) reach.push_back(&r->placement());
  }
  std::string named = "*";
  if (auto n = rule.find("named"); n != rule.end()) {
    if (!n->is_string()) rc.at("named").fail("an object name, '*' for any run of characters");
    named = n->get<std::string>();
  }
  const std::vector<std::string> targets = matchList(rule["match"], rc.at("match"), reg_);
  const json& values = rule["values"];
  const LoadContext vc = rc.at("values");
  if (!values.is_object()) vc.fail("an object of values");

  std::vector<bool> partTypes;  // which targets are part types (the others: "object" or a class)
  // Asked once per target before the walk. A name that is both a part type and a behaviour class
  // counts as a part type.
  for (const std::string& t : targets) partTypes.push_back(reg_.part(t) != nullptr);

  // Counts matched targets, not keys set: a target that already writes all the values itself still
  // counts, so the rule does not fail for it.
  int hits = 0;
  // Only what this file or the prefabs it places declared: not what a file placing it adds.
  const auto ours = [&](int level) { return b.within(level, a.level); };
  const auto visit = [&](SceneObject& o) {
    auto lv = b.objectLevel.find(&o);
    if (lv == b.objectLevel.end() || !ours(lv->second) || !namedLike(named, o.name())) return;
    for (std::size_t ti = 0; ti < targets.size(); ++ti) {
      const std::string& t = targets[ti];
      if (t == "object") {
        // The whole `values` is checked, so a rule matching "object" together with a part type can
        // only use object property keys.
        expectKeys(values, vc, kObjectPropKeys);
        // Several descriptions may refer to one object, and each one at this level takes its keys
        // out. With values p and q and a description writing p, only q is applied. Keys written at
        // another level stay in and are overridden.
        json v = values;
        for (const Desc& d : b.descs)
          if (d.obj == &o && d.level == a.level) v = withoutKeysOf(v, d.j);
        applyObjectProps(o, v, vc, cat_);
        ++hits;
      } else if (partTypes[ti]) {
        for (auto& p : o.parts()) {
          auto dl = b.partLevel.find(p.get());
          if (p->typeName() != t || dl == b.partLevel.end() || !ours(dl->second.level)) continue;
          json kept;
          // A part's own keys are held back only if they were written at this level; what a placed
          // prefab wrote gives way to the rule.
          applyPart(*p, valuesFor(values, dl->second.level == a.level ? dl->second.j : nullptr, kept), vc);
          ++hits;
        }
      } else {
        for (auto& beh : o.behaviours()) {
          auto dl = b.behaviourLevel.find(beh.get());
          // The tests run in this order so that the end iterator is never read. The name compared
          // is the one b.seen gives for this level, not the behaviour's className().
          if (dl == b.behaviourLevel.end() || !ours(dl->second.level) || b.seen(dl->second, a.level, true)->name != t) continue;
          json kept;
          loadFields(*beh, *beh->behaviourClass(),
                     valuesFor(values, dl->second.level == a.level ? dl->second.j : nullptr, kept), vc);
          ++hits;
        }
      }
    }
  };
  // The lambda gets itself as `self` because it cannot name itself, and the recursion needs the
  // written return type. A parent is visited before its children.
  const auto walk = [&](auto& self, Placement& p) -> void {
    visit(p.object());
    for (Placement* c : p.children()) self(self, *c);
  };
  for (Placement* p : reach) walk(walk, *p);
  return hits;
}

}  // namespace eng
