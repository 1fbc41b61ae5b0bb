#pragma once
// The builder behind buildScene (the file format is described in SceneBuilder.h). Objects are
// made first, each tagged with the file occurrence ("level") that declared it: the scene, one
// placing of a prefab, a variant's base inside that. Then come the parts of every object, the
// behaviours, the behaviours' fields, and last each level's rules ("setAll") and overrides
// ("set"), innermost level first, so that references may point anywhere in the file and a file
// that places a prefab has the last word on it.
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/LoadContext.h"
#include "engine/content/SceneBuilder.h"

namespace eng {

class Behaviour;
class Part;
class Placement;
class Registry;
class SceneObject;
struct BehaviourClass;

class ContentBuilder {
 public:
  using json = nlohmann::json;
  ContentBuilder(Scene& scene, const ParsedScene& parsed, Registry& registry, const Catalogue& catalogue);

  // Builds the objects of a scene file.
  void buildRoots(const json& doc, const std::string& file);

 private:
  struct Level {
    int parent = -1;  // the level that places this one; -1 for a file built on its own
    int done = -1;    // when it was finished: inner levels finish first
  };
  // One description of an object: its own, or what an instance, an "add" entry adds to it.
  struct Desc {
    SceneObject* obj;
    const json* j;
    LoadContext ctx;
    int level;
  };
  struct Action {
    enum Kind { Rules, Overrides } kind;
    int level;
    SceneObject* root;  // the instance (Overrides), the file's root (Rules; null in a scene)
    const json* j;
    LoadContext ctx;
  };
  // A part or behaviour of a prefab left out by the file that places it.
  struct Removal {
    SceneObject* obj;
    std::string target;
    int level;
    LoadContext ctx;
    bool used = false;
  };
  // A behaviour of a prefab made as another class by the file that places it.
  struct Swap {
    SceneObject* obj;
    std::string from;
    const BehaviourClass* to;
    int level;
    LoadContext ctx;
    bool used = false;
  };
  struct Declared {
    int level;
    const json* j;  // the part's or behaviour's own description
  };
  // A behaviour's class as each file sees it: as declared, then each swap with the level that made it.
  struct Classes : Declared {
    std::vector<std::pair<int, const BehaviourClass*>> steps;
  };
  struct Made {
    Behaviour* b;
    const BehaviourClass* cls;
    const json* j;
    LoadContext ctx;
  };
  struct Batch {
    std::vector<Level> levels;
    int finished = 0;
    std::vector<Desc> descs;
    std::vector<Action> actions;
    std::vector<Removal> removals;
    std::vector<Swap> swaps;
    // Looked up for every object a rule walks past: by hash.
    std::unordered_map<const SceneObject*, int> objectLevel;
    std::unordered_map<const Part*, Declared> partLevel;
    std::unordered_map<const Behaviour*, Classes> behaviourLevel;

    int open(int parent);
    void close(int level) { levels[static_cast<std::size_t>(level)].done = finished++; }
    // True when `level` is `outer` or placed (at any depth) by it.
    bool within(int level, int outer) const;
    // The class a file sees: swaps made by `level` itself count when `own` is true.
    const BehaviourClass* seen(const Classes& c, int level, bool own) const;
  };

  LoadContext rootContext(const std::string& file);
  const ParsedFile& prefabFile(const std::string& name, const LoadContext& at) const;
  bool namesItsRoot(const json& doc) const;
  SceneObject* templateFor(const std::string& prefab, LoadContext& at);
  // One level deeper while it lives (an object, an instance, a template).
  class Nesting {
   public:
    explicit Nesting(std::size_t& depth) : depth_(++depth) {}
    ~Nesting() { --depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

   private:
    std::size_t& depth_;
  };
  // Goes one level deeper, `prefab` the one the level places if any; past the limit a content
  // error names the chain of prefabs.
  Nesting enter(const LoadContext& ctx, const std::string& prefab);

  SceneObject& create(const json& j, Placement* parent, LoadContext ctx, Batch& b, SceneObject* into,
                      bool isPrefabRoot, int level);
  SceneObject& createInstance(const json& j, Placement* parent, const LoadContext& ctx, Batch& b, SceneObject* into,
                              bool isPrefabRoot, int level);
  void createChildren(const json& list, SceneObject& parent, const LoadContext& ctx, Batch& b, int level);
  void recordAdditions(const json& add, SceneObject& root, const LoadContext& ctx, Batch& b, int level);
  void recordRemovals(const json& remove, SceneObject& root, const LoadContext& ctx, Batch& b, int level);
  void recordRules(const json& j, SceneObject* root, const LoadContext& ctx, Batch& b, int level);

  void finish(Batch& b);
  void recordSwaps(const Action& a, Batch& b);
  // The removal of `target` from the object by a file placing `level`; null if there is none.
  Removal* removalOf(Batch& b, const SceneObject& o, const std::string& target, int level);
  void addParts(const Desc& d, Batch& b);
  void addBehaviours(const Desc& d, Batch& b, std::vector<Made>& made);
  void loadFields(Behaviour& beh, const BehaviourClass& cls, const json& j, const LoadContext& ctx) const;
  void applyPart(Part& part, const json& values, const LoadContext& ctx);
  void applyOverrides(const Action& a, Batch& b);

  // Rules (SceneRules.cpp).
  void applyRules(const Action& a, Batch& b);
  int applyRule(const json& rule, const Action& a, const LoadContext& rc, Batch& b);

  Scene& scene_;
  std::optional<LoadContext> top_;  // the first file's top, whose store the others share
  const ParsedScene& parsed_;
  const Catalogue& cat_;
  Registry& reg_;
  std::size_t objects_ = 0;  // made so far, templates included
  std::vector<std::string> placing_;  // the prefabs being placed, outermost first
  std::size_t depth_ = 0;  // how deep the builder is now (enter)
};

}  // namespace eng
