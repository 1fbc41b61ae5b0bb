#include "game/defence/WaveDirector.h"

#include <stdexcept>
#include <string>

#include "engine/content/Registry.h"
#include "engine/core/NumberText.h"
#include "game/state/CallByName.h"
#include "game/state/Keys.h"
#include "game/state/StoredWave.h"

namespace game {

void WaveDirector::begin() {
  wave = storedWave(prefs());
  // A row may store a new wave (the fresh start stores 1), which the rows after it then meet.
  for (const DirectorRow& row : table().begin)
    if (row.wave == wave || (row.orAbove && wave > row.wave)) apply(row);
}

void WaveDirector::tick() {
  ZombieAlive = read(prefs(), key::ZombieAlive);
  wave = read(prefs(), key::wave);
  showLevel();
  if (ZombieAlive != 0 || handedOver_) return;
  for (const DirectorRow& row : table().clear)
    if (row.wave == wave) {
      apply(row);
      return;
    }
}

void WaveDirector::showLevel() {
  const std::string text = "Level #" + eng::fixedText(wave);
  LevelText->text = text;
  LevelTextBlack->text = text;
}

bool WaveDirector::hasOperation(const char* name) const {
  return behaviourClass() && behaviourClass()->operation(name);
}

void WaveDirector::apply(const DirectorRow& row) {
  if ((row.op && !hasOperation(row.op)) || (row.introOp && !hasOperation(row.introOp))) return;
  if (row.logText) log(row.logText);
  if (row.nextWave) {
    wave = *row.nextWave;
    write(prefs(), key::wave, wave);
  }
  if (row.count) {
    ZombieAlive = *row.count;
    write(prefs(), key::ZombieAlive, ZombieAlive);
  }
  if (row.op) {
    if (row.introKey && read(prefs(), *row.introKey) == 0) callLater(row.introOp, row.introDelay);
    else callLater(row.op, row.delay);
  }
  if (row.banner) NewLevelAnim->setTrigger("newlevel");
  switch (row.then) {
    case DirectorRow::Then::Nothing: break;
    case DirectorRow::Then::HandOver: handOver(); break;
    case DirectorRow::Then::CampaignComplete:
      if (!CampaignComplete) {
        handOver();
        break;
      }
      handedOver_ = true;
      CampaignComplete->setActive(true);
      break;
  }
}

void WaveDirector::run(const DirectorOp& op) {
  switch (op.kind) {
    case DirectorOp::Kind::Release: {
      auto g = groups.find(op.group);
      if (g == groups.end()) throw std::logic_error(std::string("no group field ") + op.group);
      wave = op.wave;
      write(prefs(), key::wave, wave);
      g->second->setActive(true);
      ZombieAlive = op.count;
      write(prefs(), key::ZombieAlive, ZombieAlive);
      break;
    }
    case DirectorOp::Kind::Start:
      spawner->setActive(true);
      callLater(op.release, op.releaseDelay);
      break;
    case DirectorOp::Kind::Introduce: introduction->setActive(true); break;
  }
}

void WaveDirector::handOver() {
  handedOver_ = true;
  fadeOut(*LoadScript);
}

}  // namespace game
