/*
 * Binds class names to C++ behaviours, and string names to their fields and operations. One loop
 * covers the introduction panels: every row of introductionKinds() supplies a class name and is
 * itself handed to the registry with it, so the panels share one set of fields and two operations.
 * The other behaviours are registered once each, with fields only.
 */
#include "game/defence/ToolsRegister.h"

#include "engine/content/Registry.h"
#include "game/defence/Decoy.h"
#include "game/defence/DestroyWithNewWave.h"
#include "game/defence/Introduction.h"
#include "game/defence/ZombieHsee.h"

namespace game {

void registerIntroductionsAndTools(eng::Registry& r) {
  for (const IntroductionKind& k : introductionKinds())
    r.add<Introduction>(k.className, k)
        .field("Cross", &Introduction::Cross)
        .field("fallings", &Introduction::fallings)
        .field("anim", &Introduction::anim)
        .field("NightScript", &Introduction::NightScript)
        .field("NumName", &Introduction::NumName)
        .hint("the key that records the closed panel")
        .op("CrossAppear", &Introduction::CrossAppear)
        .op("Close", &Introduction::Close);
  r.add<ZombieHsee>("ZombieHsee").field("Enemy", &ZombieHsee::Enemy).field("anim", &ZombieHsee::anim);
  r.add<whitemanscript>("whitemanscript")
      .field("point", &whitemanscript::point)
      .field("anim", &whitemanscript::anim)
      .field("navMan", &whitemanscript::navMan);
  r.add<DestroyWithNewWave>("DestroyWithNewWave").field("what", &DestroyWithNewWave::what);
}

}  // namespace game
