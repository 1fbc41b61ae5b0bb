/*
 * Handles the button presses that change scene or begin play. A scene press hands the loader a
 * name, which is a constant, a name read from the save or the location worked out from the saved
 * wave. The start presses all go through startPlay, which raises the scene's shared PlayStart flag
 * and brings up the playing UI.
 */
#include "game/flow/SceneSwitcher.h"

#include "engine/content/SceneLoader.h"
#include "engine/core/GameClock.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiRect.h"
#include "game/flow/PlayStart.h"
#include "game/state/Keys.h"
#include "game/state/LocationForWave.h"
#include "game/state/SceneNames.h"
#include "game/state/StoredWave.h"
#include "game/state/TimeScale.h"

namespace game {

void SceneSwitcher::reflect(eng::ClassBuilder<SceneSwitcher>& c) {
  ENG_FIELD(c, StartAnim);
  ENG_FIELD(c, PlayingUI);
  ENG_FIELD(c, LvlName);
  ENG_FIELD(c, LvlName1).hint("kept for the scene; nothing reads it");
  ENG_FIELD(c, preStartSound);
  ENG_OP(c, ReAlive);
  ENG_OP(c, Try);
  ENG_OP(c, menu);
  ENG_OP(c, dining);
  ENG_OP(c, school);
  ENG_OP(c, third);
  ENG_OP(c, RestartFL);
  ENG_OP(c, RestartFL2);
  ENG_OP(c, StartPanel);
  ENG_OP(c, StartPanel2);
  ENG_OP(c, StartPanel3);
  ENG_OP(c, shop);
  ENG_OP(c, backHome);
}

void SceneSwitcher::begin() { clock().timeScale = timescale::kRunning; }

void SceneSwitcher::ReAlive() { loader().loadScene(scene::SampleScene); }

// Only a stored value of exactly 1 leads to SampleScene; 0, 2 or anything else opens the tutorial.
// The value stays in tutorialnum_ for the accessor.
void SceneSwitcher::Try() {
  tutorialnum_ = read(prefs(), key::tutorialnum);
  loader().loadScene(tutorialnum_ == 1 ? scene::SampleScene : scene::tutorial);
}

void SceneSwitcher::menu() {
  loader().loadScene(scene::menu);
  clock().timeScale = timescale::kRunning;
}

void SceneSwitcher::dining() {
  clock().timeScale = timescale::kRunning;
  loader().loadScene(scene::diningRoom);
}

void SceneSwitcher::school() {
  clock().timeScale = timescale::kRunning;
  loader().loadScene(scene::first);
}

void SceneSwitcher::third() {
  clock().timeScale = timescale::kRunning;
  loader().loadScene(scene::third);
}

void SceneSwitcher::RestartFL() {
  // The saved name replaces whatever the scene put in the field, so the field's own value never
  // decides the load.
  LvlName = read(prefs(), key::LvlName);
  loader().loadScene(LvlName);
}

void SceneSwitcher::RestartFL2() { loader().loadScene(scene::SecondLocation); }

namespace {
// Switches off every button in an object's tree.
void stopPresses(eng::Placement& at) {
  // An object without a button is passed over but its children are still visited, so buttons
  // nested under plain containers are reached too.
  if (auto* b = at.object().part<eng::Button>()) b->interactable = false;
  for (eng::Placement* child : at.children()) stopPresses(*child);
}
}  // namespace

// StartAnim, PlayingUI and preStartSound must all be set in the scene before a start press arrives
// here.
void SceneSwitcher::startPlay() {
  scene().shared<PlayStart>().started = true;
  StartAnim->setTrigger("start");
  // The start panel is on its way out: while it shrinks away its buttons take no second tap.
  stopPresses(StartAnim->object().placement());
  clock().timeScale = timescale::kRunning;
  PlayingUI->setActive(true);
  preStartSound->stop();
}

void SceneSwitcher::StartPanel() {
  startPlay();
  // Of the three start presses only this one also leaves a 1 under GrabUpTrue in the save.
  write(prefs(), key::GrabUpTrue, 1);
}

void SceneSwitcher::StartPanel2() { startPlay(); }

void SceneSwitcher::StartPanel3() { startPlay(); }

void SceneSwitcher::shop() { loader().loadScene(scene::shop); }

// The location is worked out from the save at each press, so it follows the wave stored at that
// moment.
void SceneSwitcher::backHome() { loader().loadScene(locationForWave(storedWave(prefs()))); }

}  // namespace game
