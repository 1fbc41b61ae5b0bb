/*
 * Drives a location's waves from its table, by way of the stored wave and zombie count. On begin
 * the rows matching the stored wave are applied; each tick rereads both values and, at a count of
 * zero, applies the first clear row for that wave. A row stores values and schedules operations by
 * name, which arrive in run(), where a release switches a group on and stores its count. The
 * zombies lower that same stored count, which brings tick to the next clear row.
 */
#include "game/defence/WaveDirector.h"

#include <stdexcept>
#include <string>

#include "engine/content/Registry.h"
#include "engine/core/NumberText.h"
#include "game/state/CallByName.h"
#include "game/state/Keys.h"
#include "game/state/StoredWave.h"

namespace game {

void WaveDirector::reflect(eng::ClassBuilder<WaveDirector>& c, const DirectorTable& location) {
  ENG_FIELD(c, LevelText).hint("shows \"Level #\" and the stored wave");
  ENG_FIELD(c, LevelTextBlack).hint("its dark copy, showing the same");
  // Asking for the field creates the map entry that a release later looks up by the same name, so
  // the table's group names and its operations' groups must agree.
  for (const char* g : location.groups)
    c.field(g, [name = std::string(g)](WaveDirector& d) -> auto& { return d.groups[name]; })
        .hint("the wave's group of zombies, inactive until its release");
  ENG_FIELD(c, ZombieAlive).hint("the zombies of the wave still to go, as stored");
  ENG_FIELD(c, wave).hint("the wave, as stored");
  ENG_FIELD(c, NewLevelAnim).hint("trigger \"newlevel\": the banner of a new wave");
  if (location.introField)
    c.field(location.introField, &WaveDirector::introduction).hint("the new enemy's introduction panel");
  if (location.hasSpawner)
    ENG_FIELD(c, spawner).hint("the special wave's supply of throwables, switched on as it starts");
  ENG_FIELD(c, LoadScript).hint("carries the loading screen that hands over to the next location");
  if (location.hasCampaignComplete)
    ENG_FIELD(c, CampaignComplete)
        .hint("the panel after the campaign's last wave; without it the director hands over at once");
  // Captures the index, not the operation, so each director runs the entry of its own table.
  for (std::size_t i = 0; i < location.operations.size(); ++i)
    c.op(location.operations[i].name, [i](WaveDirector& d) { d.run(d.table().operations[i]); });
}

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
      // Stops at the first match, because apply() may change the wave and a later row could then
      // match within the same tick.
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

// A row naming an operation this class lacks is skipped whole, before anything is stored, so it
// announces no wave that could not be released.
void WaveDirector::apply(const DirectorRow& row) {
  if ((row.op && !hasOperation(row.op)) || (row.introOp && !hasOperation(row.introOp))) return;
  if (row.logText) log(row.logText);
  if (row.nextWave) {
    wave = *row.nextWave;
    write(prefs(), key::wave, wave);
  }
  // A count above zero keeps tick from applying another clear row while the release is still
  // pending.
  if (row.count) {
    ZombieAlive = *row.count;
    write(prefs(), key::ZombieAlive, ZombieAlive);
  }
  if (row.op) {
    // While the intro key reads 0, the introduction is scheduled in place of the operation, not in
    // addition to it.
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
      // Without this, a count still at zero would make tick apply the row again on the next frame.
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
