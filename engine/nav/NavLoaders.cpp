// Scene-file loader of NavAgent.
#include "engine/content/Registry.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSetup.h"
#include "engine/nav/NavSystem.h"

namespace eng {
namespace {
// A setter that takes values of at least `min`.
auto atLeast(float min, float NavAgent::*member) {
  return [min, member](NavAgent& p, float v, const LoadContext& c) {
    // Written as a negated >= so that NaN, for which the comparison is false, is refused as well.
    // With the radius's minimum of 0.01, 0 is refused and 0.01 passes.
    if (!(v >= min)) c.fail("a number of at least " + std::to_string(min));
    p.*member = v;
  };
}
auto get(float NavAgent::*member) {
  return [member](const NavAgent& p) { return p.*member; };
}
}  // namespace

// Of the numbers, only baseOffset has no lower bound, so it may be negative. The destination goes
// through setDestination, since the point and its flag are private. The bounds hold for loaded
// values only: code that writes the members directly does not pass through them.
void registerNavParts(Registry& r) {
  r.addPart<NavAgent>()
      .property("speed", get(&NavAgent::speed), atLeast(0, &NavAgent::speed))
      .hint("top speed in m/s; 0 stands")
      .property("angularSpeed", get(&NavAgent::angularSpeed), atLeast(0, &NavAgent::angularSpeed))
      .property("acceleration", get(&NavAgent::acceleration), atLeast(0, &NavAgent::acceleration))
      .property("stoppingDistance", get(&NavAgent::stoppingDistance), atLeast(0, &NavAgent::stoppingDistance))
      .property("radius", get(&NavAgent::radius), atLeast(0.01f, &NavAgent::radius))
      .property("height", get(&NavAgent::height), atLeast(0.01f, &NavAgent::height))
      .property("separation", get(&NavAgent::separation), atLeast(0, &NavAgent::separation))
      .hint("how strongly it keeps its distance from other walkers; 0 walks up to them")
      .property("baseOffset", get(&NavAgent::baseOffset), [](NavAgent& p, float v) { p.baseOffset = v; })
      .hint("metres its object's origin stands above the mesh")
      .field("avoidsOthers", &NavAgent::avoidsOthers)
      .hint("false: it keeps to its way instead of steering round other agents")
      .property("destination", &NavAgent::destination, [](NavAgent& p, Vec3 d) { p.setDestination(d); });
}

}  // namespace eng
