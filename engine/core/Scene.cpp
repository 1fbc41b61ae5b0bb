/*
 * Owns a scene's objects and takes their behaviours through the phases of a frame. The objects
 * live in objects_, while roots_ and behaviours_ hold plain pointers to them and theirs. A new
 * behaviour gets a slot in behaviours_ and a place in pendingBegin_; runPendingBegins() begins it
 * once it is created and active, and only then do the tick passes call it. Destruction is split:
 * destroy() marks and queues, removeDestroyed() frees, so these pointers hold through the passes
 * between.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/core/World.h"

namespace eng {

Scene::Scene(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Scene::~Scene() {
  // The scene ends: every behaviour hears `destroyed`, every part `removed`, then all goes.
  ending_ = true;
  if (running_) {
    for (Behaviour* b : behaviours_)
      if (b && b->wasCreated_) dispatch(*b, "destroyed", [&] { b->destroyed(); });
  }
  for (auto& o : objects_) o->removeParts();
  routines_.clear();
  behaviours_.clear();
  // Objects (and their parts) go before the systems their parts were registered with.
  objects_.clear();
  systems_.clear();
}

// Before start() there is no limit. With 99,999 objects one more passes and two throw. Templates
// count, and so do destroyed objects until removeDestroyed() has freed them.
void Scene::checkRoomFor(std::size_t more, const std::string& what) const {
  if (!running_ || objects_.size() + more <= kMaxLiveObjects) return;
  throw ObjectLimitReached("the scene holds " + std::to_string(objects_.size()) + " objects and may hold at most " +
                           std::to_string(kMaxLiveObjects) + ": " + what + " was not made");
}

SceneObject& Scene::createObject(std::string name, Placement* parent) {
  checkRoomFor(1, "the object \"" + name + "\"");
  auto o = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& ref = *o;
  objects_.push_back(std::move(o));
  if (parent) {
    ref.placement().setParent(parent, false);
  } else {
    roots_.push_back(&ref);
    ref.hierarchyActivationChanged();
  }
  return ref;
}

// A template is owned like other objects but kept out of roots_, so start() does not activate it.
// A second one of the same name takes over the lookup.
SceneObject& Scene::createTemplate(std::string prefab) {
  auto o = std::make_unique<SceneObject>(*this, prefab);
  SceneObject& ref = *o;
  objects_.push_back(std::move(o));
  ref.markTemplate();
  templates_[std::move(prefab)] = &ref;
  return ref;
}

SceneObject* Scene::templateNamed(std::string_view prefab) const {
  auto it = templates_.find(prefab);
  return it == templates_.end() ? nullptr : it->second;
}

namespace {
// First pass of a copy: the objects, placements and parts; behaviours are made empty.
struct CopyPair {
  const Behaviour* from;
  Behaviour* to;
};

SceneObject& copyTree(Scene& scene, const SceneObject& from, Placement* parent, CloneMap& map,
                      std::vector<CopyPair>& behaviours, std::vector<Part*>& parts) {
  SceneObject& to = scene.createObject(from.name(), parent);
  // Only the top is suspended, until instantiate() has filled in the fields, remapped the
  // references and placed the copy.
  if (!parent) to.setSuspended(true);
  map[&from] = &to;
  map[&from.placement()] = &to.placement();
  to.setTag(from.tag());
  to.setLayer(from.layer());
  to.setActive(from.activeSelf());
  to.placement().setLocalPosition(from.placement().localPosition());
  to.placement().setLocalRotation(from.placement().localRotation());
  to.placement().setLocalScale(from.placement().localScale());
  for (auto& p : from.parts()) {
    auto copy = p->clone(to);
    Part* raw = copy.get();
    to.adoptPart(std::move(copy));
    map[p.get()] = raw;
    parts.push_back(raw);
  }
  for (auto& b : from.behaviours()) {
    const BehaviourClass* cls = b->behaviourClass();
    if (!cls) {
      scene.world().log().error("cannot copy the unregistered behaviour on \"" + from.path() + "\"");
      continue;
    }
    Behaviour& nb = to.adoptBehaviour(cls->make(), *cls);
    map[b.get()] = &nb;
    behaviours.push_back({b.get(), &nb});
  }
  for (Placement* c : from.placement().children())
    copyTree(scene, c->object(), &to.placement(), map, behaviours, parts);
  return to;
}
}  // namespace

// Copies in two passes: copyTree() makes the objects, parts and empty behaviours and fills the
// map, then field values are copied and references remapped. A reference can so point at something
// further down the hierarchy, copied later than its holder.
SceneObject& Scene::instantiate(const SceneObject& original, std::optional<Vec3> position,
                                std::optional<Quat> rotation, Placement* parent) {
  if (running_) {
    std::size_t size = 0;
    // The whole hierarchy is counted first, so a copy that does not fit is refused before its
    // first object exists: at 99,998 objects, a tree of three.
    for (std::vector<const Placement*> stack{&original.placement()}; !stack.empty();) {
      const Placement* p = stack.back();
      stack.pop_back();
      ++size;
      for (const Placement* c : p->children()) stack.push_back(c);
    }
    checkRoomFor(size, "a copy of \"" + original.name() + "\"");
  }
  CloneMap map;
  std::vector<CopyPair> behaviours;
  std::vector<Part*> parts;
  Vec3 worldPos = original.placement().position();
  Quat worldRot = original.placement().rotation();
  // Built without the parent: that gets the top suspended, and if the parent lies inside the
  // original, the walk does not run into its own copy.
  SceneObject& root = copyTree(*this, original, nullptr, map, behaviours, parts);
  root.setName(original.name() + "(Clone)");
  for (auto& [from, to] : behaviours)
    for (auto& f : from->behaviourClass()->fields)
      if (f.copy) f.copy(*to, *from, map);
  for (Part* p : parts) p->remap(map);
  if (parent) root.placement().setParent(parent, false);
  root.placement().setPosition(position.value_or(worldPos));
  // A position given without a rotation means no rotation; with neither, the original's world
  // rotation is kept.
  root.placement().setRotation(position ? rotation.value_or(Quat::identity()) : rotation.value_or(worldRot));
  root.setSuspended(false);
  return root;
}

// Marks the whole hierarchy but queues only its top, as removeObject() walks the children itself.
// A later destroy() of a marked child is ignored, as is one of a template.
void Scene::destroy(SceneObject& object) {
  if (object.isTemplate() || object.pendingDestroy()) return;
  std::vector<SceneObject*> stack{&object};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    o->markPendingDestroy();
    for (Placement* c : o->placement().children()) stack.push_back(&c->object());
  }
  pendingRemoval_.push_back(&object);
}

// "/Yard/Gate/Lock" looks in the roots named Yard for Gate/Lock. Roots may share a name, so one
// without the rest of the path does not end the search.
SceneObject* Scene::find(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (SceneObject* r : roots_) {
    if (r->name() != head) continue;
    if (Placement* p = r->placement().find(rest)) return &p->object();
  }
  return nullptr;
}

SceneObject* Scene::findByName(std::string_view name) const {
  for (auto& o : objects_)
    if (!o->isTemplate() && o->name() == name) return o.get();
  return nullptr;
}

std::size_t Scene::objectCount() const {
  std::size_t n = 0;
  for (auto& o : objects_)
    if (!o->isTemplate()) ++n;
  return n;
}

void Scene::rootsChanged(SceneObject& object) {
  auto it = std::find(roots_.begin(), roots_.end(), &object);
  bool isRoot = object.placement().parent() == nullptr && !object.isTemplate();
  if (isRoot && it == roots_.end()) roots_.push_back(&object);
  if (!isRoot && it != roots_.end()) roots_.erase(it);
}

std::size_t Scene::rootIndex(const SceneObject& object) const {
  return static_cast<std::size_t>(std::find(roots_.begin(), roots_.end(), &object) - roots_.begin());
}

// The slot must equal the index in behaviours_, as removeObject() clears the entry through it
// without a search.
void Scene::behaviourAdded(Behaviour& b) {
  b.sceneSlot_ = behaviours_.size();
  behaviours_.push_back(&b);
  pendingBegin_.emplace_back(&b);
}

void Scene::objectActivated(SceneObject&, bool) {}

// ---- scheduling ----

void Scene::schedule(Behaviour& target, const OperationInfo& op, float delaySeconds) {
  // The queue keeps the address of op, so the operation must outlive the wait; the target is held
  // weakly and may go before its call is due.
  calls_.push(PendingCall{world_->clock().time() + static_cast<double>(delaySeconds), nextSeq_++,
                          Ref<Behaviour>(target), &op});
}

void Scene::addRoutine(Behaviour& owner, StepRoutine routine) {
  if (!routine.valid()) return;
  Ref<Behaviour> ref(owner);
  // The first step runs now; later steps once per frame from the next frame on.
  dispatch(owner, "routine", [&] { routine.step(); });
  if (routine.done() || !ref) return;
  // Started in frame 10, the entry is skipped by runDueCalls() in frame 10 and steps next in 11.
  routines_.push_back(RoutineEntry{ref, std::move(routine), world_->clock().frameCount()});
}

// Entries are emptied here, not erased, because a step may call this while runDueCalls() goes
// through the list by index.
void Scene::stopRoutines(Behaviour& owner) {
  for (auto& r : routines_)
    if (r.owner.get() == &owner) r.routine.reset();
}

void Scene::callOperation(Behaviour& b, const OperationInfo& op, const OpArg& arg) {
  dispatch(b, op.name.c_str(), [&] { op.call(b, arg); });
}

void Scene::reportHookError(Behaviour& b, const char* hook, const std::string& field, const std::string& what) {
  // Each object path, class, hook and field is logged once. The message joins the key only when no
  // field is named, so different failures of one hook are still told apart.
  std::string key = b.object().path() + "|" + b.className() + "|" + hook + "|" + field + "|" +
                    (field.empty() ? what : std::string());
  if (!reportedErrors_.insert(key).second) return;
  std::string msg = "scene \"" + name_ + "\", object \"" + b.object().path() + "\", behaviour " + b.className() +
                    ", hook " + hook + ": ";
  msg += field.empty() ? what : "missing reference in field \"" + field + "\"";
  world_->log().error(msg);
}

void Scene::reportObjectLimit(Behaviour& b, const char* hook, const std::string& what) {
  if (objectLimitTold_) return;
  objectLimitTold_ = true;
  world_->log().error("scene \"" + name_ + "\", object \"" + b.object().path() + "\", behaviour " + b.className() +
                      ", hook " + hook + ": " + what + " (the scene goes on; later refusals are not told)");
}

// ---- frame phases ----

void Scene::start() {
  running_ = true;
  for (auto& s : systems_) s->sceneStarted();
  std::vector<Ref<SceneObject>> order;
  // Pushing in reverse yields parents before children and siblings in order: roots A (children B,
  // C) and D come out as A, B, C, D. Refs are collected first, as an activation may change the
  // hierarchy.
  std::vector<SceneObject*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    order.emplace_back(o);
    auto& ch = o->placement().children();
    for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->object());
  }
  for (auto& r : order)
    if (SceneObject* o = r.get()) o->deliverActivation();
}

void Scene::runPendingBegins() {
  // In place: those still waiting move to the front, in their order; behaviours added while the
  // pass runs (past `n`) follow them and wait for the next pass.
  const std::size_t n = pendingBegin_.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Ref<Behaviour> r = pendingBegin_[i];  // a copy: a begin may add to the list
    Behaviour* b = r.get();
    if (!b) continue;
    if (!b->object().activeInHierarchy() || !b->wasCreated_) {
      pendingBegin_[kept++] = r;
      continue;
    }
    // Set before the call: a begin that fails is not tried again, and the behaviour can tick from
    // then on.
    b->hasBegun_ = true;
    dispatch(*b, "begin", [&] { b->begin(); });
  }
  // With five waiting of which two stay, entries 2 to 4 go; those added during the pass move up
  // behind the two.
  pendingBegin_.erase(pendingBegin_.begin() + static_cast<std::ptrdiff_t>(kept),
                      pendingBegin_.begin() + static_cast<std::ptrdiff_t>(n));
}

void Scene::runFixedStep(float dt) {
  // The count is taken up front, so behaviours added by a hook wait for the next pass. Removed
  // ones leave a null until compactBehaviours().
  std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (!b || !b->hasBegun_ || !b->overrides(kHookFixedTick) || !b->object().activeInHierarchy())
      continue;
    dispatch(*b, "fixedTick", [&] { b->fixedTick(); });
  }
  for (auto& s : systems_) s->fixedStep(dt);
}

void Scene::runTicks() {
  std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (!b || !b->hasBegun_ || !b->overrides(kHookTick) || !b->object().activeInHierarchy())
      continue;
    dispatch(*b, "tick", [&] { b->tick(); });
  }
}

void Scene::runDueCalls() {
  const double now = world_->clock().time();
  // If nextSeq_ is 7 here, an operation that schedules itself again with no delay gets 7 and is
  // left in the queue; without the limit the loop would not end.
  const std::uint64_t limit = nextSeq_;  // calls scheduled during this pass wait for the next
  while (!calls_.empty() && calls_.top().due <= now && calls_.top().seq < limit) {
    PendingCall c = calls_.top();
    calls_.pop();
    // Whether the object is active is not asked here, unlike for the routines below.
    if (Behaviour* b = c.target.get()) callOperation(*b, *c.op, OpArg{});
  }
  const auto frame = world_->clock().frameCount();
  std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineEntry& e = routines_[i];
    Behaviour* b = e.owner.get();
    // An inactive object ends its routine for good, it does not pause it. The reset routine counts
    // as done, so the dispatch below is not reached with a null b.
    if (!b || !b->object().activeInHierarchy()) e.routine.reset();
    if (e.routine.done() || e.startedFrame >= frame) continue;
    StepRoutine* r = &e.routine;
    dispatch(*b, "routine", [&] { r->step(); });
  }
  std::erase_if(routines_, [](const RoutineEntry& e) { return e.routine.done(); });
}

void Scene::runSystemsUpdate(float dt) {
  for (auto& s : systems_) s->update(dt);
}

void Scene::runLateTicks() {
  std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (!b || !b->hasBegun_ || !b->overrides(kHookLateTick) || !b->object().activeInHierarchy())
      continue;
    dispatch(*b, "lateTick", [&] { b->lateTick(); });
  }
}

void Scene::removeDestroyed() {
  if (pendingRemoval_.empty()) return;
  std::set<SceneObject*> gone;
  // Loops because a destroyed hook may destroy more. Objects are freed after the last batch, so
  // the queued pointers stay valid until then.
  while (!pendingRemoval_.empty()) {
    std::vector<SceneObject*> batch;
    batch.swap(pendingRemoval_);
    for (SceneObject* o : batch) removeObject(*o, gone);
  }
  std::erase_if(objects_, [&](const std::unique_ptr<SceneObject>& p) { return gone.count(p.get()) > 0; });
  if (behavioursDirty_) compactBehaviours();
}

void Scene::removeObject(SceneObject& object, std::set<SceneObject*>& gone) {
  // Children first, so each object still has its parent while it hears of its end.
  std::vector<SceneObject*> order;
  std::vector<SceneObject*> stack{&object};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    order.push_back(o);
    for (Placement* c : o->placement().children()) stack.push_back(&c->object());
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    SceneObject* o = *it;
    for (auto& b : o->behaviours()) {
      Behaviour* bp = b.get();
      stopRoutines(*bp);
      if (running_ && bp->wasCreated_) dispatch(*bp, "destroyed", [&] { bp->destroyed(); });
      // Cleared, not erased, so the other slots keep their index until the compaction.
      if (bp->sceneSlot_ < behaviours_.size() && behaviours_[bp->sceneSlot_] == bp) behaviours_[bp->sceneSlot_] = nullptr;
      behavioursDirty_ = true;
    }
    for (auto& s : systems_) s->objectRemoved(*o);
    o->removeParts();
  }
  // Only the top leaves its parent. If that parent comes later in the queue, its walk no longer
  // meets this object.
  object.placement().detachForRemoval();
  if (auto r = std::find(roots_.begin(), roots_.end(), &object); r != roots_.end()) roots_.erase(r);
  gone.insert(order.begin(), order.end());
}

void Scene::compactBehaviours() {
  std::erase(behaviours_, nullptr);
  // Erasing keeps the order of the calls but shifts the entries, so the slots are numbered anew;
  // with a stale one removeObject() would miss its entry.
  for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->sceneSlot_ = i;
  behavioursDirty_ = false;
}

}  // namespace eng
