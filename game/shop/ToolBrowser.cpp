/*
 * Flips between two views through one number: Next and Prev only change select, and the following
 * tick shows the view it names and hides the other. With two views both steps do the same, 0 to 1
 * and 1 to 0.
 */
#include "game/shop/ToolBrowser.h"

namespace game {

void ToolBrowser::reflect(eng::ClassBuilder<ToolBrowser>& c) {
  ENG_FIELD(c, toolName).hint("the scene's label for the browser; nothing reads it");
  ENG_FIELD(c, tool1).hint("the view shown while select is 0");
  ENG_FIELD(c, tool2).hint("the view shown while select is 1");
  ENG_FIELD(c, select).hint("0 shows tool1, 1 shows tool2");
  ENG_OP(c, Next);
  ENG_OP(c, Prev);
}

void ToolBrowser::begin() { tool1->setActive(true); }

void ToolBrowser::tick() {
  if (select == 0) {
    tool1->setActive(true);
    tool2->setActive(false);
  } else if (select == 1) {
    tool1->setActive(false);
    tool2->setActive(true);
  }
}

void ToolBrowser::Next() {
  if (select < 1) select += 1;
  else if (select == 1) select = 0;
}

void ToolBrowser::Prev() {
  if (select > 0) select -= 1;
  else if (select == 0) select = 1;
}

}  // namespace game
