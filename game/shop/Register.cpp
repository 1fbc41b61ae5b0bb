#include "game/shop/Register.h"

#include "engine/content/Registry.h"
#include "game/shop/ThingButtonAppear.h"
#include "game/shop/ToolPlacer.h"

namespace game {

void registerShop(eng::Registry& r) {
  r.add<thingButtonAppear>("thingButtonAppear")
      .field("fireBut", &thingButtonAppear::fireBut)
      .field("barrierBut", &thingButtonAppear::barrierBut)
      .field("whitemanBut", &thingButtonAppear::whitemanBut)
      .field("toolsPanel", &thingButtonAppear::toolsPanel);
  r.add<ToolPlacer>("ToolPlacer")
      .field("tool", &ToolPlacer::tool)
      .field("armedMark", &ToolPlacer::armedMark)
      .field("dimmedColor", &ToolPlacer::dimmedColor)
      .op("Choose", &ToolPlacer::Choose);
}

}  // namespace game
