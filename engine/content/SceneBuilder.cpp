#include "engine/content/SceneBuilder.h"

#include <functional>
#include <set>

#include "engine/content/LoadContext.h"
#include "engine/content/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace eng {
namespace {
using json = nlohmann::json;

void collectPrefabNames(const json& j, std::set<std::string>& out) {
  if (j.is_object()) {
    auto it = j.find("prefab");
    if (it != j.end() && it->is_string()) out.insert(it->get<std::string>());
    for (auto& [k, v] : j.items()) collectPrefabNames(v, out);
  } else if (j.is_array()) {
    for (auto& v : j) collectPrefabNames(v, out);
  }
}

void parsePrefabs(const Catalogue& cat, ParsedScene& out, const json& from, const std::string& fromFile) {
  std::set<std::string> names;
  collectPrefabNames(from, names);
  for (const std::string& n : names) {
    if (out.prefabs.count(n)) continue;
    const auto* file = cat.prefab(n);
    if (!file) throw ContentError(fromFile, "", "a prefab of the catalogue (\"" + n + "\" is none)");
    ParsedFile pf{file->generic_string(), readJsonFile(*file)};
    auto& stored = out.prefabs.emplace(n, std::move(pf)).first->second;
    parsePrefabs(cat, out, stored.doc, stored.file);
  }
}

// The sections of "settings" the engine's scene systems read.
constexpr std::string_view kSettingsKeys[] = {"gravity", "gravity2D", "navigation", "render"};
// A scene of more objects than this is a fault in its data (a prefab fanning out), not a level.
constexpr std::size_t kMaxObjects = 100000;

constexpr std::string_view kObjectKeys[] = {"name",  "tag",        "layer",    "active", "position", "euler",
                                            "scale", "parts", "behaviours", "children", "prefab",   "set"};

class Builder {
 public:
  Builder(Scene& scene, const ParsedScene& parsed, const Catalogue& cat)
      : scene_(scene), parsed_(parsed), cat_(cat), reg_(scene.runtime().registry()) {}

  LoadContext rootContext(const std::string& file) {
    return LoadContext(scene_, reg_, file, nullptr,
                       [this](const std::string& prefab, LoadContext& at) { return templateFor(prefab, at); });
  }

  void buildRoots(const json& doc, const std::string& file) {
    LoadContext ctx = rootContext(file);
    if (!doc.is_object()) ctx.fail("an object with \"objects\"");
    expectKeys(doc, ctx, {"objects", "settings"});
    scene_.setSourceFile(file);
    if (doc.contains("settings")) {
      const json& settings = doc["settings"];
      if (!settings.is_object()) ctx.at("settings").fail("an object of settings");
      expectKeys(settings, ctx.at("settings"), kSettingsKeys);
      scene_.settings() = settings;
    }
    Batch batch;
    if (doc.contains("objects")) {
      const json& objs = doc["objects"];
      if (!objs.is_array()) ctx.at("objects").fail("a list of objects");
      for (std::size_t i = 0; i < objs.size(); ++i) create(objs[i], nullptr, ctx.at("objects").at(i), batch, nullptr, false);
    }
    finish(batch);
  }

 private:
  struct Desc {
    SceneObject* obj;
    const json* j;
    LoadContext ctx;
  };
  struct Override {
    SceneObject* root;
    const json* set;
    LoadContext ctx;
  };
  struct Made {
    Behaviour* b;
    const BehaviourClass* cls;
    const json* j;
    LoadContext ctx;
  };
  struct Batch {
    std::vector<Desc> descs;
    std::vector<Override> overrides;
  };

  const ParsedFile& prefabFile(const std::string& name, const LoadContext& at) {
    auto it = parsed_.prefabs.find(name);
    if (it == parsed_.prefabs.end()) at.fail("a prefab of the catalogue (\"" + name + "\" is none)");
    return it->second;
  }

  SceneObject* templateFor(const std::string& prefab, LoadContext& at) {
    if (SceneObject* t = scene_.templateNamed(prefab)) return t;
    const ParsedFile& pf = prefabFile(prefab, at);
    SceneObject& t = scene_.createTemplate(prefab);
    Batch batch;
    create(pf.doc, nullptr, rootContext(pf.file), batch, &t, true);
    finish(batch);
    return &t;
  }

  void applyObjectProps(SceneObject& o, const json& j, const LoadContext& ctx) {
    if (auto it = j.find("name"); it != j.end()) {
      if (!it->is_string()) ctx.at("name").fail("a string");
      o.setName(it->get<std::string>());
    }
    if (auto it = j.find("tag"); it != j.end()) {
      if (!it->is_string()) ctx.at("tag").fail("a string");
      o.setTag(it->get<std::string>());
    }
    if (auto it = j.find("layer"); it != j.end()) {
      if (it->is_number_unsigned() && it->get<std::uint64_t>() < 32) {
        o.setLayer(static_cast<int>(it->get<std::uint64_t>()));
      } else if (it->is_string() && cat_.layer(it->get<std::string>())) {
        o.setLayer(*cat_.layer(it->get<std::string>()));
      } else {
        ctx.at("layer").fail("a layer name or a number 0..31");
      }
    }
    if (auto it = j.find("active"); it != j.end()) {
      if (!it->is_boolean()) ctx.at("active").fail("true or false");
      o.setActive(it->get<bool>());
    }
    if (auto it = j.find("position"); it != j.end()) {
      Vec3 v;
      FieldCodec<Vec3>::load(v, *it, ctx.at("position"));
      o.placement().setLocalPosition(v);
    }
    if (auto it = j.find("euler"); it != j.end()) {
      Vec3 v;
      FieldCodec<Vec3>::load(v, *it, ctx.at("euler"));
      o.placement().setLocalEulerAngles(v);
    }
    if (auto it = j.find("scale"); it != j.end()) {
      Vec3 v;
      if (it->is_number()) {
        float s = 0;
        FieldCodec<float>::load(s, *it, ctx.at("scale"));
        v = {s, s, s};
      } else {
        FieldCodec<Vec3>::load(v, *it, ctx.at("scale"));
      }
      o.placement().setLocalScale(v);
    }
  }

  // Creates the object `j` describes (into `into` when given) and its children; parts and
  // behaviours are only recorded. `isPrefabRoot`: references in `ctx`'s file start at this object.
  SceneObject& create(const json& j, Placement* parent, LoadContext ctx, Batch& batch, SceneObject* into,
                      bool isPrefabRoot) {
    if (!j.is_object()) ctx.fail("an object description");
    expectKeys(j, ctx, kObjectKeys);
    if (++objects_ > kMaxObjects) ctx.fail("no more than " + std::to_string(kMaxObjects) + " objects in a scene");
    if (auto it = j.find("prefab"); it != j.end()) {
      if (!it->is_string()) ctx.at("prefab").fail("a prefab name");
      const std::string name = it->get<std::string>();
      if (++depth_ > 32) ctx.fail("prefabs that do not contain themselves");
      const ParsedFile& pf = prefabFile(name, ctx.at("prefab"));
      SceneObject& root = create(pf.doc, parent, rootContext(pf.file), batch, into, true);
      if (!pf.doc.contains("name") && !into) root.setName(name);
      --depth_;
      LoadContext outer = isPrefabRoot ? ctx.withBase(&root.placement(), ctx.file()) : ctx;
      applyObjectProps(root, j, outer);
      batch.descs.push_back({&root, &j, outer});
      if (auto c = j.find("children"); c != j.end()) createChildren(*c, root, outer.at("children"), batch);
      if (auto s = j.find("set"); s != j.end()) {
        if (!s->is_object()) outer.at("set").fail("an object of overrides");
        batch.overrides.push_back({&root, &*s, outer.at("set")});
      }
      return root;
    }
    if (j.contains("set")) ctx.at("set").fail("\"set\" only on a prefab instance");
    SceneObject& o = into ? *into : scene_.createObject("GameObject", parent);
    if (into && parent) o.placement().setParent(parent, false);
    LoadContext own = isPrefabRoot ? ctx.withBase(&o.placement(), ctx.file()) : ctx;
    applyObjectProps(o, j, own);
    batch.descs.push_back({&o, &j, own});
    if (auto c = j.find("children"); c != j.end()) createChildren(*c, o, own.at("children"), batch);
    return o;
  }

  void createChildren(const json& list, SceneObject& parent, const LoadContext& ctx, Batch& batch) {
    if (!list.is_array()) ctx.fail("a list of objects");
    for (std::size_t i = 0; i < list.size(); ++i) create(list[i], &parent.placement(), ctx.at(i), batch, nullptr, false);
  }

  void addParts(SceneObject& o, const json& parts, const LoadContext& ctx) {
    if (!parts.is_array()) ctx.fail("a list of parts");
    for (std::size_t i = 0; i < parts.size(); ++i) {
      LoadContext pc = ctx.at(i);
      const json& p = parts[i];
      if (!p.is_object() || !p.contains("type") || !p["type"].is_string()) pc.fail("a part with a \"type\"");
      const PartType* type = reg_.part(p["type"].get<std::string>());
      if (!type) pc.at("type").fail("a part type (" + joined(reg_.partNames()) + ")");
      Part& made = type->create(o);
      json props = p;
      props.erase("type");
      type->apply(made, props, pc);
    }
  }

  void loadFields(Behaviour& b, const BehaviourClass& cls, const json& j, const LoadContext& ctx) {
    for (auto& [k, v] : j.items()) {
      if (k == "class") continue;
      const FieldInfo* f = cls.field(k);
      if (!f) {
        std::vector<std::string> names;
        for (auto& fi : cls.fields) names.emplace_back(fi.name);
        ctx.at(k).fail("a field of " + cls.name + " (" + (names.empty() ? "it has none" : joined(names)) + ")");
      }
      f->load(b, v, ctx.at(k));
    }
  }

  void finish(Batch& batch) {
    // Parts of every object first, then every behaviour, then the behaviours' fields, so that
    // references may point anywhere in the file.
    for (auto& d : batch.descs)
      if (auto it = d.j->find("parts"); it != d.j->end()) addParts(*d.obj, *it, d.ctx.at("parts"));
    std::vector<Made> made;
    for (auto& d : batch.descs) {
      auto it = d.j->find("behaviours");
      if (it == d.j->end()) continue;
      LoadContext bc = d.ctx.at("behaviours");
      if (!it->is_array()) bc.fail("a list of behaviours");
      for (std::size_t i = 0; i < it->size(); ++i) {
        const json& bj = (*it)[i];
        LoadContext c = bc.at(i);
        if (!bj.is_object() || !bj.contains("class") || !bj["class"].is_string()) c.fail("a behaviour with a \"class\"");
        const BehaviourClass* cls = reg_.find(bj["class"].get<std::string>());
        if (!cls) c.at("class").fail("a behaviour class (\"" + bj["class"].get<std::string>() + "\" is not one)");
        Behaviour& b = d.obj->adoptBehaviour(cls->make(), cls);
        made.push_back({&b, cls, &bj, c});
      }
    }
    for (auto& m : made) loadFields(*m.b, *m.cls, *m.j, m.ctx);
    for (auto& o : batch.overrides) applyOverrides(o);
  }

  void applyOverrides(const Override& o) {
    for (auto& [key, value] : o.set->items()) {
      LoadContext c = o.ctx.at(key);
      auto colon = key.rfind(':');
      std::string path = colon == std::string::npos ? "" : key.substr(0, colon);
      std::string target = colon == std::string::npos ? key : key.substr(colon + 1);
      Placement* at = o.root->placement().find(path);
      if (!at) c.fail("a path inside the prefab (\"" + path + "\" names nothing)");
      SceneObject& obj = at->object();
      if (!value.is_object()) c.fail("an object of values");
      if (target == "object") {
        expectKeys(value, c, {"name", "tag", "layer", "active", "position", "euler", "scale"});
        applyObjectProps(obj, value, c);
        continue;
      }
      if (const PartType* type = reg_.part(target)) {
        Part* part = nullptr;
        for (auto& p : obj.parts())
          if (type->name == p->typeName()) part = p.get();
        if (!part) c.fail("a " + target + " on \"" + obj.path() + "\"");
        type->apply(*part, value, c);
        continue;
      }
      const BehaviourClass* cls = reg_.find(target);
      if (!cls) c.fail("\"<path>:<part type, behaviour class or object>\"");
      Behaviour* b = obj.behaviour(target);
      if (!b) c.fail("the behaviour " + target + " on \"" + obj.path() + "\"");
      loadFields(*b, *cls, value, c);
    }
  }

  static std::string joined(const std::vector<std::string>& names) {
    std::string s;
    for (auto& n : names) s += (s.empty() ? "" : ", ") + n;
    return s;
  }

  Scene& scene_;
  const ParsedScene& parsed_;
  const Catalogue& cat_;
  Registry& reg_;
  int depth_ = 0;
  std::size_t objects_ = 0;
};
}  // namespace

ParsedScene parseScene(const Catalogue& catalogue, const std::string& name) {
  const auto* file = catalogue.scene(name);
  if (!file) throw ContentError(name, "", "a scene of the catalogue");
  ParsedScene out;
  out.name = name;
  out.scene = {file->generic_string(), readJsonFile(*file)};
  parsePrefabs(catalogue, out, out.scene.doc, out.scene.file);
  return out;
}

ParsedScene parseSceneText(const Catalogue& catalogue, const std::string& name, const std::string& text) {
  ParsedScene out;
  out.name = name;
  out.scene = {name, parseJsonText(text, name)};
  parsePrefabs(catalogue, out, out.scene.doc, out.scene.file);
  return out;
}

void buildScene(Scene& scene, const ParsedScene& parsed, const Catalogue& catalogue) {
  Builder(scene, parsed, catalogue).buildRoots(parsed.scene.doc, parsed.scene.file);
}

}  // namespace eng
