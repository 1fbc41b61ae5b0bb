#include "game/defence/ToolsRegister.h"

#include "engine/content/Registry.h"
#include "game/defence/Decoy.h"
#include "game/defence/DestroyWithNewWave.h"
#include "game/defence/Introduction.h"
#include "game/defence/ZombieHsee.h"

namespace game {
namespace {

// The panel's fields in their order and its two operations, the same in all three classes.
template <class P>
void registerIntroduction(eng::Registry& r, const char* name) {
  r.add<P>(name)
      .field("Cross", static_cast<eng::Ref<eng::SceneObject> P::*>(&Introduction::Cross))
      .field("fallings", static_cast<eng::Ref<eng::SceneObject> P::*>(&Introduction::fallings))
      .field("anim", static_cast<eng::Ref<eng::AnimController> P::*>(&Introduction::anim))
      .field("NightScript", static_cast<eng::Ref<eng::SceneObject> P::*>(&Introduction::NightScript))
      .field("NumName", static_cast<std::string P::*>(&Introduction::NumName))
      .op("CrossAppear", static_cast<void (P::*)()>(&Introduction::CrossAppear))
      .op("Close", static_cast<void (P::*)()>(&Introduction::Close));
}

}  // namespace

void registerIntroductionsAndTools(eng::Registry& r) {
  registerIntroduction<ZpmbieInteraction>(r, "ZpmbieInteraction");
  registerIntroduction<BigZpmbieInteraction>(r, "BigZpmbieInteraction");
  registerIntroduction<BrainPitcherZombieInteraction>(r, "BrainPitcherZombieInteraction");
  r.add<ZombieHsee>("ZombieHsee").field("Enemy", &ZombieHsee::Enemy).field("anim", &ZombieHsee::anim);
  r.add<whitemanscript>("whitemanscript")
      .field("point", &whitemanscript::point)
      .field("anim", &whitemanscript::anim)
      .field("navMan", &whitemanscript::navMan);
  r.add<DestroyWithNewWave>("DestroyWithNewWave").field("what", &DestroyWithNewWave::what);
}

}  // namespace game
