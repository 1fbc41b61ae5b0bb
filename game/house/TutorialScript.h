#pragma once
// TutorialScript: the house's tutorial. Three opening lines come up one after another (at 1, 3
// and 6 s), at 10 s the opening gives way to the lessons, and a second later the first lesson
// (the player) shows with its control. Each control leads to the next lesson: the target arrow,
// the enemy, the practice, the interface (the minimap) and the light; the light's lesson marks the
// tutorial done ("tutorialnum" 1), so the menu's play opens the house from then on.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class TutorialScript final : public eng::Behaviour {
 public:
  eng::Ref<eng::SceneObject> greetext, ittext, lettext;  // the opening lines
  eng::Ref<eng::SceneObject> startt;                     // the opening
  eng::Ref<eng::SceneObject> basicss;                    // the lessons
  eng::Ref<eng::SceneObject> player, enemy, minimap, sun, oobject;  // what the lessons present
  eng::Ref<eng::SceneObject> abitplayer, abitindic, abitenemy, abitobject, abitminimap, abitsun;  // their words
  eng::Ref<eng::SceneObject> indic;                      // the target arrow
  eng::Ref<eng::SceneObject> next1, next2, next3, next4, next5, next6;  // the controls

  void begin() override;

  void greet() { greetext->setActive(true); }
  void itis() { ittext->setActive(true); }
  void letme() { lettext->setActive(true); }
  void startend();
  void playertutor();
  void indictutor();
  void enemytutor();
  void practice();
  void interf();
  void interfsun();

  bool done() const { return tutorialnum == 1; }

 private:
  float tutorialnum = 0;
};

}  // namespace game
