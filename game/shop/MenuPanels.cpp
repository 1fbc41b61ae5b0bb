/*
 * Switches the menu's views; each operation has an opposite that sets the same objects the other
 * way, so an object added to one belongs in both.
 */
#include "game/shop/MenuPanels.h"

namespace game {
namespace {
void on(const eng::Ref<eng::SceneObject>& o) { o->setActive(true); }
void off(const eng::Ref<eng::SceneObject>& o) { o->setActive(false); }
}  // namespace

// Does not touch the skills, weapons or clothes panels; close those with their own operations.
void menuScript::backtoearth() {
  on(earthstage);
  off(shop);
  off(shopPanel);
}

void menuScript::toshop() {
  off(earthstage);
  on(shop);
  on(shopPanel);
}

void menuScript::skillsOn() {
  off(shopPanel);
  off(DirLight);
  on(skillspotlight);
  on(skillPanel);
}

void menuScript::skillsOff() {
  on(shopPanel);
  on(DirLight);
  off(skillspotlight);
  off(skillPanel);
}

void menuScript::weaponsOn() {
  off(shopPanel);
  off(player);
  on(table);
  on(weaponsPanel);
  off(DirLight);
  on(weaponsLight);
}

void menuScript::weaponsOff() {
  on(shopPanel);
  on(player);
  off(table);
  off(weaponsPanel);
  on(DirLight);
  off(weaponsLight);
}

// Shares skillspotlight with the skills panel, so closing either one darkens the other if both are
// open.
void menuScript::clothesOn() {
  off(shopPanel);
  on(clothesPanel);
  off(DirLight);
  on(skillspotlight);
}

void menuScript::clothesOff() {
  on(shopPanel);
  off(clothesPanel);
  on(DirLight);
  off(skillspotlight);
}

}  // namespace game
