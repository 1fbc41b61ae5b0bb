// Scenes set these fields, and buttons and delayed calls call these operations, by name: the
// names and the order of the fields are the shop's and the looks' interface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "game/GameSetup.h"
#include "support/Registered.h"

namespace {

using test::Registered;

// Fills an empty registry with the game's classes and compares the shop and look classes with a
// table of expected names, with helpers that spell out runs of numbered fields.
std::vector<std::string> numbered(const std::string& prefix, int from, int to) {
  std::vector<std::string> out;
  // The upper end is included: "head" from 0 to 11 gives twelve names.
  for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}
// Takes the first list by value, so it can be extended and returned while the caller's list, such
// as hats, stays unchanged for its next use.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(ShopAndLooks, AreRegisteredWithTheirFieldsInOrderAndTheirOperations) {
  eng::Registry r;
  game::registerGame(r);
  const std::vector<std::string> hats = numbered("hat", 1, 7);
  // Each row is a class name, its fields in order, then its operations; empty braces mean that
  // none are expected. The order is part of the check, so createlook needs its three plain fields
  // first and then 6 + 5 + 12 numbered ones, 26 in all. Renaming or moving a field means changing
  // its row here and the scenes that use it.
  const Registered table[] = {
      {"thingsChooseAndBuy",
       {"name", "BuythingNum", "ChooseToolNum", "thingNum", "BuyBut", "SelectBut", "SelectedBut"},
       {"Buy", "Select"}},
      {"thingsToBuy", {"toolName", "tool1", "tool2", "select"}, {"Next", "Prev"}},
      {"ThroughPagesShop", {"SkinsPage", "ToolsPage"}, {"skins", "tools"}},
      {"thingButtonAppear", {"fireBut", "barrierBut", "whitemanBut", "toolsPanel"}, {}},
      {"shopScript",
       {"GirlNum", "margo", "viola", "margoChar", "violaChar"},
       {"Next", "Prev", "NextHat", "PrevHat", "BuyViola", "back", "GN0", "GN1", "H0", "H6", "Hplus", "Hminus"}},
      {"buychecker", joined({"name", "ButBuy", "ButBought", "selected", "selectNumber"}, hats), {"buy", "select"}},
      {"clothesScript", hats, {}},
      {"personappear", {"boy", "girl"}, {}},
      {"GirlLook", {"margo", "viola"}, {}},
      {"createlook",
       joined(joined(joined({"clothes", "glasses", "head"}, numbered("clothes", 0, 5)), numbered("glasses", 0, 4)),
              numbered("head", 0, 11)),
       {}},
      {"menuScript",
       {"earthstage", "shop", "shopPanel", "DirLight", "skillspotlight", "skillPanel", "weaponsPanel", "player", "table",
        "weaponsLight", "clothesPanel"},
       {"backtoearth", "toshop", "skillsOn", "skillsOff", "weaponsOn", "weaponsOff", "clothesOn", "clothesOff"}},
  };
  test::expectRegistered(r, table);
}

}  // namespace
