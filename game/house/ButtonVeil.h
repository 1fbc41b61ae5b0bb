#pragma once
// ButtonVeil ("buttonVeil"), on a cover laid over a button (the house's LIGHT and secret switch
// show "WAIT" over themselves while they recharge): while the cover shows, the button under it
// takes no press, neither a tap nor a press by name, and is not pressable; when it hides, the
// button works again. The button is the nearest one up from the cover.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"

namespace eng {
class Button;
}  // namespace eng

namespace game {

class ButtonVeil final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<ButtonVeil>& c);

  void enabled() override;
  void disabled() override;

 private:
  eng::Button* covered() const;
};

}  // namespace game
