/*
 * Answers the scene-changing and start buttons for the `switcher` class. Scene presses pass a name
 * to the loader, and start presses share startPlay, which marks play as started, triggers the
 * panel's animation, sets time running, shows the playing UI and stops the waiting sound.
 */
#include "game/flow/Switcher.h"

#include "engine/content/SceneLoader.h"
#include "engine/core/GameClock.h"
#include "engine/core/Scene.h"
#include "game/flow/PlayStart.h"
#include "game/state/Keys.h"
#include "game/state/LocationForWave.h"
#include "game/state/SceneNames.h"
#include "game/state/StoredWave.h"
#include "game/state/TimeScale.h"

namespace game {

void switcher::begin() { clock().timeScale = timescale::kRunning; }

void switcher::ReAlive() { loader().loadScene(scene::SampleScene); }

void switcher::Try() {
  tutorialnum_ = read(prefs(), key::tutorialnum);
  // Any stored value other than 1 goes to the tutorial.
  loader().loadScene(tutorialnum_ == 1 ? scene::SampleScene : scene::tutorial);
}

void switcher::menu() {
  loader().loadScene(scene::menu);
  clock().timeScale = timescale::kRunning;
}

void switcher::dining() {
  clock().timeScale = timescale::kRunning;
  loader().loadScene(scene::diningRoom);
}

void switcher::school() {
  clock().timeScale = timescale::kRunning;
  loader().loadScene(scene::first);
}

void switcher::third() {
  clock().timeScale = timescale::kRunning;
  loader().loadScene(scene::third);
}

void switcher::RestartFL() {
  // Overwrites the field with the saved name, so the load follows the save and not the scene's
  // setting.
  LvlName = read(prefs(), key::LvlName);
  loader().loadScene(LvlName);
}

void switcher::RestartFL2() { loader().loadScene(scene::SecondLocation); }

void switcher::startPlay() {
  scene().shared<PlayStart>().started = true;
  StartAnim->setTrigger("start");
  clock().timeScale = timescale::kRunning;
  PlayingUI->setActive(true);
  preStartSound->stop();
}

void switcher::StartPanel() {
  startPlay();
  // Written only by this start press; the other two leave the key alone.
  write(prefs(), key::GrabUpTrue, 1);
}

void switcher::StartPanel2() { startPlay(); }

void switcher::StartPanel3() { startPlay(); }

void switcher::shop() { loader().loadScene(scene::shop); }

// Derived from the saved wave at the press, with no location remembered here.
void switcher::backHome() { loader().loadScene(locationForWave(storedWave(prefs()))); }

}  // namespace game
