// Contact and zone events. After a step the touches Bullet holds (a pair with a contact point)
// are noted for the pairs someone hears; PairTracker tells which began, go on (zones) or ended
// since the step before, in the creation order of the two colliders; and each goes to the
// behaviours that have its hook, side by side: the collider's own object, then its body's.
#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {

int PhysicsWorld::Impl::colliderOf(const btCollisionObject* o, int index) const {
  if (o->getUserIndex2() == kKindCollider) return o->getUserIndex();
  const BodyRec& b = bod(o->getUserIndex());
  if (b.solids.empty()) return -1;
  if (!b.compound) return b.solids.front();
  return index >= 0 && static_cast<std::size_t>(index) < b.solids.size() ? b.solids[static_cast<std::size_t>(index)] : -1;
}

bool PhysicsWorld::Impl::isCompound(const btCollisionObject* o) const {
  return o->getUserIndex2() == kKindBody && bod(o->getUserIndex()).compound;
}

void PhysicsWorld::Impl::note(int ca, int cb) {
  if (ca < 0 || cb < 0) return;
  ColliderRec& a = col(ca);
  ColliderRec& b = col(cb);
  if (!a.part || !b.part) return;
  const bool zone = a.trigger || b.trigger;
  if (!((a.hears | b.hears) & (zone ? kHookZone : kHookContact))) return;
  touches.add(a.serial, ca, b.serial, cb, zone);
}

void PhysicsWorld::Impl::collectTouches() {
  const int n = dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    if (!isCompound(o0) && !isCompound(o1)) {
      note(colliderOf(o0, -1), colliderOf(o1, -1));
      continue;
    }
    for (int p = 0; p < points; ++p) {
      const btManifoldPoint& pt = m->getContactPoint(p);
      note(colliderOf(o0, isCompound(o0) ? pt.m_index0 : -1), colliderOf(o1, isCompound(o1) ? pt.m_index1 : -1));
    }
  }
}

// The objects that hear a collider's events: its own, and its body's if that is another.
std::pair<SceneObject*, SceneObject*> PhysicsWorld::Impl::hearersOf(const ColliderRec& r) {
  SceneObject* own = &r.part->object();
  SceneObject* body = r.body >= 0 ? &bod(r.body).part->object() : nullptr;
  return {own, body == own ? nullptr : body};
}

unsigned PhysicsWorld::Impl::hooksOf(const SceneObject* o) { return o ? o->behaviourHooks() : 0u; }

void PhysicsWorld::Impl::deliver(Scene& scene, SceneObject* o, const Event& e, Collider& other) {
  // Only behaviours whose class has the hook hear it.
  const unsigned hook = !e.zone ? kHookContact : e.kind == TouchEvent::Stay ? kHookZoneStay : kHookZone;
  if (!o || !o->activeInHierarchy() || !(o->behaviourHooks() & hook)) return;
  // Refs, not pointers: a hook may change what comes after it.
  hearing.clear();
  for (auto& b : o->behaviours())
    if (b->overrides(hook)) hearing.emplace_back(b.get());
  for (auto& ref : hearing) {
    Behaviour* b = ref.get();
    if (!b || !b->wasCreated() || !o->activeInHierarchy()) continue;
    if (e.zone) {
      switch (e.kind) {
        case TouchEvent::Enter: scene.dispatch(*b, "zoneEnter", [&] { b->zoneEnter(other); }); break;
        case TouchEvent::Stay: scene.dispatch(*b, "zoneStay", [&] { b->zoneStay(other); }); break;
        case TouchEvent::Exit: scene.dispatch(*b, "zoneExit", [&] { b->zoneExit(other); }); break;
      }
    } else if (e.kind == TouchEvent::Enter) {
      scene.dispatch(*b, "contactEnter", [&] { b->contactEnter(other); });
    } else if (e.kind == TouchEvent::Exit) {
      scene.dispatch(*b, "contactExit", [&] { b->contactExit(other); });
    }
  }
}

void PhysicsWorld::Impl::dispatchEvents(Scene& scene) {
  collectTouches();
  events.clear();
  touches.finish([&](int r, std::uint64_t s) { return colliderAlive(r, s); },
                 [&](const TouchingPair& t, TouchEvent kind) {
                   events.push_back(Event{kind, t.zone, t.a, t.b, t.first, t.second});
                 });
  // By index: nothing a hook does adds events to this step.
  for (std::size_t i = 0; i < events.size(); ++i) {
    const Event e = events[i];
    // A hook may have deactivated or removed either side: its pairs are forgotten.
    if (!colliderAlive(e.ra, e.sa) || !colliderAlive(e.rb, e.sb)) continue;
    ColliderRec& ra = col(e.ra);
    ColliderRec& rb = col(e.rb);
    Collider& a = *ra.part;
    Collider& b = *rb.part;
    const auto ha = hearersOf(ra);
    const auto hb = hearersOf(rb);
    if (e.kind == TouchEvent::Stay && !(hooksOf(ha.first) & kHookZoneStay) && !(hooksOf(ha.second) & kHookZoneStay) &&
        !(hooksOf(hb.first) & kHookZoneStay) && !(hooksOf(hb.second) & kHookZoneStay))
      continue;  // nobody there has zoneStay
    deliver(scene, ha.first, e, b);
    deliver(scene, ha.second, e, b);
    if (!colliderAlive(e.ra, e.sa) || !colliderAlive(e.rb, e.sb)) continue;
    deliver(scene, hb.first, e, a);
    deliver(scene, hb.second, e, a);
  }
}

}  // namespace eng
