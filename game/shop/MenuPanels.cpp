/*
 * Switches the menu's views, panels and lights through fixed lists of objects, with no record of
 * which panel is open. The panel operations come in pairs that undo each other, and they count on
 * one panel being open at a time, entered from the main panel and left by its own Off operation.
 */
#include "game/shop/MenuPanels.h"

namespace game {
namespace {
// Neither helper tests its reference, so an operation needs the objects it names to be bound.
void on(const eng::Ref<eng::SceneObject>& o) { o->setActive(true); }
void off(const eng::Ref<eng::SceneObject>& o) { o->setActive(false); }
}  // namespace

void MenuPanels::reflect(eng::ClassBuilder<MenuPanels>& c) {
  ENG_FIELD(c, earthstage).hint("the stage view");
  ENG_FIELD(c, shop).hint("the shop view");
  ENG_FIELD(c, shopPanel).hint("the shop view's main panel, with the panels' buttons");
  ENG_FIELD(c, DirLight).hint("the everyday light");
  ENG_FIELD(c, skillspotlight).hint("the spotlight of the skills and clothes panels");
  ENG_FIELD(c, skillPanel);
  ENG_FIELD(c, weaponsPanel);
  ENG_FIELD(c, player).hint("the player figure");
  ENG_FIELD(c, table).hint("where the weapons lie");
  ENG_FIELD(c, weaponsLight);
  ENG_FIELD(c, clothesPanel);
  ENG_OP(c, backtoearth);
  ENG_OP(c, toshop);
  ENG_OP(c, skillsOn);
  ENG_OP(c, skillsOff);
  ENG_OP(c, weaponsOn);
  ENG_OP(c, weaponsOff);
  ENG_OP(c, clothesOn);
  ENG_OP(c, clothesOff);
}

// The three inner panels and their lights are left alone, so a panel still open here is open again
// after toshop, together with the main panel.
void MenuPanels::backtoearth() {
  on(earthstage);
  off(shop);
  off(shopPanel);
}

void MenuPanels::toshop() {
  off(earthstage);
  on(shop);
  on(shopPanel);
}

void MenuPanels::skillsOn() {
  off(shopPanel);
  off(DirLight);
  on(skillspotlight);
  on(skillPanel);
}

void MenuPanels::skillsOff() {
  on(shopPanel);
  on(DirLight);
  off(skillspotlight);
  off(skillPanel);
}

// The only panel that hides the player figure, since the table takes its place; weaponsOff has to
// bring the figure back.
void MenuPanels::weaponsOn() {
  off(shopPanel);
  off(player);
  on(table);
  on(weaponsPanel);
  off(DirLight);
  on(weaponsLight);
}

void MenuPanels::weaponsOff() {
  on(shopPanel);
  on(player);
  off(table);
  off(weaponsPanel);
  on(DirLight);
  off(weaponsLight);
}

void MenuPanels::clothesOn() {
  off(shopPanel);
  on(clothesPanel);
  off(DirLight);
  on(skillspotlight);
}

// skillspotlight is shared with the skills panel, so this would also take the light from that
// panel if it were open.
void MenuPanels::clothesOff() {
  on(shopPanel);
  off(clothesPanel);
  on(DirLight);
  off(skillspotlight);
}

}  // namespace game
