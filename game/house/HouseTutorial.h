#pragma once
// HouseTutorial ("TutorialScript"): the house's tutorial. Three opening lines come up one after
// another (at 1, 3 and 6 s), at 10 s the opening gives way to the lessons, and a second later the
// first lesson (the player) shows with its control. Each control leads to the next lesson: the
// target arrow, the enemy, the practice, the interface (the minimap) and the light; the light's
// lesson marks the tutorial done ("tutorialnum" 1), so the menu's play opens the house from then
// on.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class HouseTutorial final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<HouseTutorial>& c);

  eng::Ref<eng::SceneObject> greetext, ittext, lettext;
  eng::Ref<eng::SceneObject> startt;
  eng::Ref<eng::SceneObject> basicss;
  eng::Ref<eng::SceneObject> player, enemy, minimap, sun, oobject;
  eng::Ref<eng::SceneObject> abitplayer, abitindic, abitenemy, abitobject, abitminimap, abitsun;
  eng::Ref<eng::SceneObject> indic;
  eng::Ref<eng::SceneObject> next1, next2, next3, next4, next5, next6;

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

  bool done() const { return tutorialnum_ == 1; }

 private:
  float tutorialnum_ = 0;
};

}  // namespace game
