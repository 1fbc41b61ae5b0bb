/*
 * Turns a parsed scene and the prefabs it places into live objects, in two phases that share a
 * Batch. First create and createInstance call each other down the descriptions, making objects and
 * writing their plain properties at once, while parts, behaviours, removals, overrides and rules
 * are only queued with the level that declared them. Then finish works through the queues in a
 * fixed order. A scene and each template get a batch of their own. Queued entries point into the
 * JSON documents and at scene objects, so both must stay where they are until finish returns. The
 * code after a failed check relies on LoadContext::fail not returning.
 */
#include "engine/content/ContentBuilder.h"

#include <algorithm>

#include "engine/content/ObjectProps.h"
#include "engine/content/Registry.h"
#include "engine/core/Scene.h"

namespace eng {
using namespace std::string_view_literals;
namespace {

// The sections of "settings" the engine's scene systems read.
constexpr std::string_view kSettingsKeys[] = {"fallLimit", "gravity", "gravity2D", "navigation", "render"};
// A scene of more objects than this is a fault in its data (a prefab fanning out), not a level.
constexpr std::size_t kMaxObjects = 100000;
// Objects inside objects, prefab instances, variants and the prefabs their fields name counted
// across every file: a chain of variants or prefabs nests without a limit of any one file's, and
// each level is a call of the builder's, so a long chain must end as an error, not the stack.
constexpr std::size_t kMaxDepth = 256;

// One list serves plain objects and prefab instances alike, so create has to reject "set", "add"
// and "remove" without "prefab" itself, and "setAll" anywhere but at the top of a file.
constexpr std::string_view kObjectKeys[] = {"name",  "tag",   "layer",      "active",   "position", "euler",  "scale",
                                            "parts", "behaviours", "children", "prefab", "set", "add", "remove", "setAll"};

std::string joined(const std::vector<std::string>& names, const char* sep = ", ") {
  std::string s;
  for (auto& n : names) s += (s.empty() ? "" : sep) + n;
  return s;
}

// "<path>:<target>" with the path possibly empty (the instance's root).
std::pair<std::string, std::string> splitTarget(const std::string& key) {
  // The last colon splits, so the path may hold colons of its own: "Arm:Hand:Grab" gives
  // "Arm:Hand" and "Grab", while "Grab" alone gives an empty path.
  auto colon = key.rfind(':');
  if (colon == std::string::npos) return {"", key};
  return {key.substr(0, colon), key.substr(colon + 1)};
}
}  // namespace

// The index returned is the level's identity throughout the batch. Levels are only appended, so a
// parent's index is lower than its children's, and "done" stays -1 until close.
int ContentBuilder::Batch::open(int parent) {
  levels.push_back({parent, -1});
  return static_cast<int>(levels.size()) - 1;
}

bool ContentBuilder::Batch::within(int level, int outer) const {
  // Climbs the parents until it meets `outer` or runs past a level with parent -1. With a scene 0
  // placing 1 and 1 built on 2, within(2, 0) is true, within(0, 2) is false, and a level is within
  // itself.
  for (int at = level; at >= 0; at = levels[static_cast<std::size_t>(at)].parent)
    if (at == outer) return true;
  return false;
}

const BehaviourClass* ContentBuilder::Batch::seen(const Classes& c, int level, bool own) const {
  // The first step is the declared class, so `steps` must not be empty. Take A declared at level
  // 2, made B by level 1 and C by level 0: level 1 sees A without its own swap and B with it, and
  // level 0 sees B without its own and C with it.
  const BehaviourClass* cls = c.steps.front().second;
  for (std::size_t i = 1; i < c.steps.size(); ++i)
    if (within(c.steps[i].first, level) && (own || c.steps[i].first != level)) cls = c.steps[i].second;
  return cls;
}

ContentBuilder::ContentBuilder(Scene& scene, const ParsedScene& parsed, Registry& registry, const Catalogue& catalogue)
    : scene_(scene), parsed_(parsed), cat_(catalogue), reg_(registry) {}

// The top of a file: every context of one build shares one store of steps.
LoadContext ContentBuilder::rootContext(const std::string& file) {
  // Built once, by whichever file comes first; later calls only derive from it with another file
  // name. The callback is the way from a context back to templateFor, and it captures `this`, so
  // it must not be called once the builder is gone.
  if (!top_)
    top_.emplace(scene_, reg_, cat_, file, nullptr,
                 [this](const std::string& prefab, LoadContext& at) { return templateFor(prefab, at); });
  return top_->withBase(nullptr, file);
}

void ContentBuilder::buildRoots(const json& doc, const std::string& file) {
  LoadContext ctx = rootContext(file);
  if (!doc.is_object()) ctx.fail("an object with \"objects\"");
  expectKeys(doc, ctx, {"objects", "settings", "setAll"});
  scene_.setSourceFile(file);
  if (doc.contains("settings"sv)) {
    const json& settings = doc["settings"];
    if (!settings.is_object()) ctx.at("settings").fail("an object of settings");
    expectKeys(settings, ctx.at("settings"), kSettingsKeys);
    // The settings are copied, so the scene does not depend on the document staying alive.
    scene_.setSettings(std::make_shared<const json>(settings));
  }
  Batch b;
  const int level = b.open(-1);
  if (doc.contains("objects"sv)) {
    const json& objs = doc["objects"];
    if (!objs.is_array()) ctx.at("objects").fail("a list of objects");
    for (std::size_t i = 0; i < objs.size(); ++i) create(objs[i], nullptr, ctx.at("objects").at(i), b, nullptr, false, level);
  }
  recordRules(doc, nullptr, ctx, b, level);
  // The level must be closed before finish, which sorts by "done": a level still at -1 would sort
  // ahead of the inner ones and lose the last word.
  b.close(level);
  finish(b);
}

const ParsedFile& ContentBuilder::prefabFile(const std::string& name, const LoadContext& at) const {
  auto it = parsed_.prefabs.find(name);
  if (it == parsed_.prefabs.end()) at.fail("a prefab of the catalogue (\"" + name + "\" is none)");
  return it->second;
}

// A variant counts as named when any file down its chain of bases gives a name. There is no check
// for loops here: createInstance asks only after create has gone down the same chain and refused
// one.
bool ContentBuilder::namesItsRoot(const json& doc) const {
  if (doc.contains("name"sv)) return true;
  auto base = doc.find("prefab"sv);
  if (base == doc.end() || !base->is_string()) return false;
  auto it = parsed_.prefabs.find(base->get<std::string>());
  return it != parsed_.prefabs.end() && namesItsRoot(*it->second.doc);
}

ContentBuilder::Nesting ContentBuilder::enter(const LoadContext& ctx, const std::string& prefab) {
  // At a depth of 255 the call still passes and makes it 256; the next one fails. The guard cannot
  // be copied, so the caller must keep the result in a local for as long as its level lasts.
  if (depth_ < kMaxDepth) return Nesting(depth_);
  // The chain as it stands, its ends named when it is long.
  std::vector<std::string> shown;
  for (std::size_t i = 0; i < placing_.size(); ++i) {
    if (placing_.size() > 8 && i == 4) {
      // Keeps the first four and the last four names. With 12 prefabs, names 0 to 3 are shown,
      // then "... 4 more ...", and `i` jumps to 8 so that 8 to 11 follow.
      shown.push_back("... " + std::to_string(placing_.size() - 8) + " more ...");
      i = placing_.size() - 4;
    }
    shown.push_back(placing_[i]);
  }
  if (!prefab.empty()) shown.push_back(prefab);
  ctx.fail("objects nested at most " + std::to_string(kMaxDepth) +
           " deep, prefab instances and variants included (the prefabs placed within each other: " +
           (shown.empty() ? std::string("none") : joined(shown, " -> ")) + ")");
}

SceneObject* ContentBuilder::templateFor(const std::string& prefab, LoadContext& at) {
  // A template that already exists is returned as it stands, without building the prefab again.
  if (SceneObject* t = scene_.templateNamed(prefab)) return t;
  const ParsedFile& pf = prefabFile(prefab, at);
  const Nesting nesting = enter(at, prefab);
  SceneObject& t = scene_.createTemplate(prefab);
  // A template can be asked for while another batch is in the middle of finish. A separate batch
  // keeps its levels and queues out of the vectors being walked there.
  Batch b;
  const int level = b.open(-1);
  create(*pf.doc, nullptr, rootContext(pf.file), b, &t, true, level);
  b.close(level);
  finish(b);
  return &t;
}

// Creates the object `j` describes (into `into` when given) and its children; parts, behaviours,
// rules and overrides are only recorded. `isPrefabRoot`: references in `ctx`'s file start here.
SceneObject& ContentBuilder::create(const json& j, Placement* parent, LoadContext ctx, Batch& b, SceneObject* into,
                                    bool isPrefabRoot, int level) {
  if (!j.is_object()) ctx.fail("an object description");
  expectKeys(j, ctx, kObjectKeys);
  // Counts calls rather than finished objects: an instance adds one for itself and one for its
  // prefab's root, so placing a prefab of a single object adds 2.
  if (++objects_ > kMaxObjects) ctx.fail("no more than " + std::to_string(kMaxObjects) + " objects in a scene");
  // Held to the end of the function, so the children and the prefab's own description are created
  // inside this level.
  const Nesting nesting =
      enter(ctx, j.contains("prefab"sv) && j["prefab"].is_string() ? j["prefab"].get<std::string>() : std::string());
  if (j.contains("prefab"sv)) return createInstance(j, parent, ctx, b, into, isPrefabRoot, level);
  for (const char* key : {"set", "add", "remove"})
    if (j.contains(std::string_view(key))) ctx.at(key).fail(std::string("\"") + key + "\" only on a prefab instance");
  SceneObject& o = into ? *into : scene_.createObject("GameObject", parent);
  if (into && parent) o.placement().setParent(parent, false);
  // Only plain descriptions get this far, so the root of an instance is tagged with the innermost
  // file that describes it, not with the file that places it.
  b.objectLevel[&o] = level;
  LoadContext own = isPrefabRoot ? ctx.withBase(&o.placement(), ctx.file()) : ctx;
  applyObjectProps(o, j, own, cat_);
  b.descs.push_back({&o, &j, own, level});
  if (auto c = j.find("children"sv); c != j.end()) createChildren(*c, o, own.at("children"), b, level);
  if (isPrefabRoot) recordRules(j, &o, own, b, level);
  else if (j.contains("setAll"sv)) ctx.at("setAll").fail("\"setAll\" only at the top of a scene or prefab file");
  return o;
}

SceneObject& ContentBuilder::createInstance(const json& j, Placement* parent, const LoadContext& ctx, Batch& b,
                                            SceneObject* into, bool isPrefabRoot, int level) {
  const json& ref = j["prefab"];
  if (!ref.is_string()) ctx.at("prefab").fail("a prefab name");
  const std::string name = ref.get<std::string>();
  // Only the prefabs still being placed are searched, so the same prefab may stand twice side by
  // side. While A, B and C are being placed, another B fails with "B -> C -> B".
  if (std::find(placing_.begin(), placing_.end(), name) != placing_.end()) {
    std::vector<std::string> loop(std::find(placing_.begin(), placing_.end(), name), placing_.end());
    loop.push_back(name);
    ctx.at("prefab").fail("a prefab that does not contain itself (" + joined(loop, " -> ") + ")");
  }
  const ParsedFile& pf = prefabFile(name, ctx.at("prefab"));
  placing_.push_back(name);
  // The prefab's level is opened under the placing one and closed first, which gives it the lower
  // "done" and puts its rules and overrides ahead of the placing file's.
  const int inner = b.open(level);
  SceneObject& root = create(*pf.doc, parent, rootContext(pf.file), b, into, true, inner);
  b.close(inner);
  placing_.pop_back();
  // The prefab's name is a fallback, set before the instance's own properties so that a "name"
  // there still replaces it. A template's root is left alone.
  if (!into && !namesItsRoot(*pf.doc)) root.setName(name);

  LoadContext outer = isPrefabRoot ? ctx.withBase(&root.placement(), ctx.file()) : ctx;
  // Runs after the prefab's description has been applied, so the values of the instance replace
  // the prefab's.
  applyObjectProps(root, j, outer, cat_);
  // Queued behind the prefab's own description, so finish gives the object the prefab's parts and
  // behaviours before the ones added here.
  b.descs.push_back({&root, &j, outer, level});
  if (auto c = j.find("children"sv); c != j.end()) createChildren(*c, root, outer.at("children"), b, level);
  // Paths in "add" and "remove" are looked up right here, so they can reach the prefab's objects
  // and the instance's children just made. Paths in "set" wait for finish.
  if (auto a = j.find("add"sv); a != j.end()) recordAdditions(*a, root, outer.at("add"), b, level);
  if (auto r = j.find("remove"sv); r != j.end()) recordRemovals(*r, root, outer.at("remove"), b, level);
  if (auto s = j.find("set"sv); s != j.end()) {
    if (!s->is_object()) outer.at("set").fail("an object of overrides");
    b.actions.push_back({Action::Overrides, level, &root, &*s, outer.at("set")});
  }
  if (isPrefabRoot) recordRules(j, &root, outer, b, level);
  else if (j.contains("setAll"sv)) ctx.at("setAll").fail("\"setAll\" only at the top of a scene or prefab file");
  return root;
}

void ContentBuilder::createChildren(const json& list, SceneObject& parent, const LoadContext& ctx, Batch& b, int level) {
  if (!list.is_array()) ctx.fail("a list of objects");
  for (std::size_t i = 0; i < list.size(); ++i)
    create(list[i], &parent.placement(), ctx.at(i), b, nullptr, false, level);
}

void ContentBuilder::recordAdditions(const json& add, SceneObject& root, const LoadContext& ctx, Batch& b, int level) {
  if (!add.is_object()) ctx.fail("an object of additions by path inside the prefab");
  for (auto& [path, what] : add.items()) {
    LoadContext c = ctx.at(path);
    Placement* at = root.placement().find(path);
    if (!at) c.fail("a path inside the prefab (\"" + path + "\" names nothing)");
    expectKeys(what, c, {"parts", "behaviours", "children"});
    // An addition has the same shape as an object's own description, so addParts and addBehaviours
    // need no case for it. It carries the placing file's level, which keeps that file's own
    // removals from hitting it.
    b.descs.push_back({&at->object(), &what, c, level});
    if (auto k = what.find("children"sv); k != what.end()) createChildren(*k, at->object(), c.at("children"), b, level);
  }
}

void ContentBuilder::recordRemovals(const json& remove, SceneObject& root, const LoadContext& ctx, Batch& b, int level) {
  if (!remove.is_array()) ctx.fail("a list of \"<path>:<part type or behaviour class>\"");
  for (std::size_t i = 0; i < remove.size(); ++i) {
    LoadContext c = ctx.at(i);
    if (!remove[i].is_string()) c.fail("\"<path>:<part type or behaviour class>\"");
    auto [path, target] = splitTarget(remove[i].get<std::string>());
    Placement* at = root.placement().find(path);
    if (!at) c.fail("a path inside the prefab (\"" + path + "\" names nothing)");
    // Only the name is checked here. Whether the object has such a part or behaviour shows in
    // finish, through the "used" flag.
    if (!reg_.part(target) && !reg_.find(target)) c.fail("\"<path>:<part type or behaviour class>\"");
    b.removals.push_back({&at->object(), target, level, c});
  }
}

void ContentBuilder::recordRules(const json& j, SceneObject* root, const LoadContext& ctx, Batch& b, int level) {
  if (auto r = j.find("setAll"sv); r != j.end()) b.actions.push_back({Action::Rules, level, root, &*r, ctx.at("setAll")});
}

void ContentBuilder::finish(Batch& b) {
  // Inner levels first; within a level its rules, then its overrides.
  std::stable_sort(b.actions.begin(), b.actions.end(), [&b](const Action& x, const Action& y) {
    // Inner levels have the lower "done": a scene 0 placing variant 1 of base 2 closes them as 2,
    // 1, 0. Rules come before Overrides in the enum, and the stable sort keeps equal entries in
    // the order they were recorded.
    const int dx = b.levels[static_cast<std::size_t>(x.level)].done, dy = b.levels[static_cast<std::size_t>(y.level)].done;
    return dx != dy ? dx < dy : x.kind < y.kind;
  });
  // Swaps have to be known before any behaviour is made, since they decide its class. Walking the
  // sorted actions also records the inner files' swaps first, which addBehaviours depends on.
  for (auto& a : b.actions)
    if (a.kind == Action::Overrides) recordSwaps(a, b);
  for (auto& d : b.descs) addParts(d, b);
  std::vector<Made> made;
  for (auto& d : b.descs) addBehaviours(d, b, made);
  // A removal may name a part or a behaviour, so it can be called unused only after both passes
  // have run.
  for (auto& r : b.removals)
    if (!r.used) r.ctx.fail("a " + r.target + " of the prefab on \"" + r.obj->path() + "\" to remove");
  for (auto& s : b.swaps)
    if (!s.used) s.ctx.fail("the behaviour " + s.from + " of the prefab on \"" + s.obj->path() + "\"");
  // Every part and behaviour of the batch exists by now, so a field can refer to one declared
  // later. Rules and overrides follow, so that they replace these values.
  for (auto& m : made) loadFields(*m.b, *m.cls, *m.j, m.ctx);
  for (auto& a : b.actions) {
    if (a.kind == Action::Rules) applyRules(a, b);
    else applyOverrides(a, b);
  }
}

void ContentBuilder::recordSwaps(const Action& a, Batch& b) {
  for (auto& [key, value] : a.j->items()) {
    // Overrides that keep the class are left for applyOverrides, which also reports a value that
    // is not an object.
    if (!value.is_object() || !value.contains("class")) continue;
    auto c = value.find("class");
    LoadContext vc = a.ctx.at(key);
    auto [path, target] = splitTarget(key);
    if (!reg_.find(target)) vc.fail("\"<path>:<behaviour class>\" to give another class");
    Placement* at = a.root->placement().find(path);
    if (!at) vc.fail("a path inside the prefab (\"" + path + "\" names nothing)");
    const BehaviourClass* to = c->is_string() ? reg_.find(c->get<std::string>()) : nullptr;
    if (!to) vc.at("class").fail("a behaviour class");
    b.swaps.push_back({&at->object(), target, to, a.level, vc.at("class")});
  }
}

ContentBuilder::Removal* ContentBuilder::removalOf(Batch& b, const SceneObject& o, const std::string& target, int level) {
  // A file cannot remove what it declares itself; the removal must come from a level around it. A
  // removal by scene 0 thus hits a part declared by prefab 1 but not one the scene adds. Setting
  // "used" is left to the caller, and one removal can match several parts of the same type.
  for (auto& r : b.removals)
    if (r.obj == &o && r.target == target && r.level != level && b.within(level, r.level)) return &r;
  return nullptr;
}

void ContentBuilder::applyPart(Part& part, const json& values, const LoadContext& ctx) {
  // The part's type must be registered, as the lookup is not checked here.
  reg_.part(part.typeName())->apply(part, values, ctx);
}

void ContentBuilder::addParts(const Desc& d, Batch& b) {
  auto it = d.j->find("parts");
  if (it == d.j->end()) return;
  LoadContext ctx = d.ctx.at("parts");
  if (!it->is_array()) ctx.fail("a list of parts");
  for (std::size_t i = 0; i < it->size(); ++i) {
    LoadContext pc = ctx.at(i);
    const json& p = (*it)[i];
    // end() also stands for a description that is not an object, so the next test covers that, a
    // missing "type" and one that is not a string.
    const auto typeName = p.is_object() ? p.find("type"sv) : p.end();
    if (typeName == p.end() || !typeName->is_string()) pc.fail("a part with a \"type\"");
    const PartType* type = reg_.part(typeName->get_ref<const std::string&>());
    if (!type) pc.at("type").fail("a part type (" + joined(reg_.partNames()) + ")");
    // A removed part is never created, and its values are not read either.
    if (Removal* r = removalOf(b, *d.obj, type->name, d.level)) {
      r->used = true;
      continue;
    }
    // Unlike a behaviour, a part gets its values as soon as it is made, when the parts of later
    // descriptions do not exist yet.
    Part& made = type->create(*d.obj);
    b.partLevel[&made] = {d.level, &p};
    type->apply(made, p, pc, "type");
  }
}

void ContentBuilder::addBehaviours(const Desc& d, Batch& b, std::vector<Made>& made) {
  auto it = d.j->find("behaviours");
  if (it == d.j->end()) return;
  LoadContext bc = d.ctx.at("behaviours");
  if (!it->is_array()) bc.fail("a list of behaviours");
  for (std::size_t i = 0; i < it->size(); ++i) {
    const json& bj = (*it)[i];
    LoadContext c = bc.at(i);
    const auto className = bj.is_object() ? bj.find("class"sv) : bj.end();
    if (className == bj.end() || !className->is_string()) c.fail("a behaviour with a \"class\"");
    const std::string& named = className->get_ref<const std::string&>();
    const BehaviourClass* cls = reg_.find(named);
    if (!cls) c.at("class").fail("a behaviour class (\"" + named + "\" is not one)");
    Classes classes{{d.level, &bj}, {{d.level, cls}}};
    for (auto& s : b.swaps)  // inner files' swaps come first, so a swap of a swap follows on
      if (s.obj == d.obj && s.from == cls->name && s.level != d.level && b.within(d.level, s.level)) {
        cls = s.to;
        classes.steps.emplace_back(s.level, s.to);
        s.used = true;
      }
    if (Removal* r = removalOf(b, *d.obj, cls->name, d.level)) {
      r->used = true;
      continue;
    }
    Behaviour& beh = d.obj->adoptBehaviour(cls->make(), *cls);
    b.behaviourLevel[&beh] = std::move(classes);
    // Queues the class after the swaps, so the prefab's own fields are loaded against the new
    // class, and one that it lacks is an error.
    made.push_back({&beh, cls, &bj, c});
  }
}

void ContentBuilder::loadFields(Behaviour& beh, const BehaviourClass& cls, const json& j, const LoadContext& ctx) const {
  for (auto& [k, v] : j.items()) {
    // "class" picks the type and is no field; it turns up both in declarations and in overrides
    // that swap the class. Fields not named in `j` keep the value they have.
    if (k == "class") continue;
    const FieldInfo* f = cls.field(k);
    if (!f) {
      std::vector<std::string> names;
      for (auto& fi : cls.fields) names.emplace_back(fi.name);
      ctx.at(k).fail("a field of " + cls.name + " (" + (names.empty() ? "it has none" : joined(names)) + ")");
    }
    f->load(beh, v, ctx.at(k));
  }
}

void ContentBuilder::applyOverrides(const Action& a, Batch& b) {
  for (auto& [key, value] : a.j->items()) {
    LoadContext c = a.ctx.at(key);
    auto [path, target] = splitTarget(key);
    Placement* at = a.root->placement().find(path);
    if (!at) c.fail("a path inside the prefab (\"" + path + "\" names nothing)");
    SceneObject& obj = at->object();
    if (!value.is_object()) c.fail("an object of values");
    // Tested before the registry, so "object" addresses the object's own properties even if a type
    // bears that name.
    if (target == "object") {
      expectKeys(value, c, kObjectPropKeys);
      applyObjectProps(obj, value, c, cat_);
      continue;
    }
    if (const PartType* type = reg_.part(target)) {
      Part* part = nullptr;
      for (auto& p : obj.parts())
        if (type->name == p->typeName()) part = p.get();
      if (!part && removalOf(b, obj, target, a.level)) continue;  // a file placing this one removed it
      if (!part) c.fail("a " + target + " on \"" + obj.path() + "\"");
      applyPart(*part, value, c);
      continue;
    }
    if (!reg_.find(target)) c.fail("\"<path>:<part type, behaviour class or object>\"");
    // The behaviour the key names as the prefab has it, whatever class a file has given it since.
    Behaviour* beh = nullptr;
    for (auto& bh : obj.behaviours()) {
      auto it = b.behaviourLevel.find(bh.get());
      // Leaves out this level's own swap. For "A": {"class": "B", "speed": 2} the behaviour is a B
      // already, yet this file still sees A, so the key finds it. The first match on the object is
      // taken.
      if (!beh && it != b.behaviourLevel.end() && b.seen(it->second, a.level, false)->name == target) beh = bh.get();
    }
    if (!beh && removalOf(b, obj, target, a.level)) continue;  // a file placing this one removed it
    if (!beh) c.fail("the behaviour " + target + " on \"" + obj.path() + "\"");
    // Loads with the class the behaviour really has, so an override that swaps the class can set
    // fields only the new class knows.
    loadFields(*beh, *beh->behaviourClass(), value, c);
  }
}

}  // namespace eng
