/*
 * Describes the mission behaviours to the engine's registry as text names paired with C++ members.
 * One chained statement covers one type: add names it, field ties a name to a data member, hint
 * annotates the field directly before it, and op ties a name to a method or a small adapter.
 * Because a hint belongs to the preceding field, moving or inserting a field between the two
 * attaches the note to the wrong member.
 */
#include "game/missions/Register.h"

#include "engine/content/Registry.h"
#include "game/missions/Bandit.h"
#include "game/missions/Blink.h"
#include "game/missions/Ground.h"
#include "game/missions/LevelLabel.h"
#include "game/missions/MainPlayer.h"
#include "game/missions/Person.h"
#include "game/missions/Pirate.h"
#include "game/missions/Ship.h"

namespace game {

// The strings are independent of the C++ identifiers. Renaming a member leaves its string as it
// was, and changing a string breaks whatever looks the member up by that text, without a compile
// error.
void registerMissions(eng::Registry& r) {
  // Run and CheckTheSound work on a placement, while their ops receive a scene object, so two
  // lambdas convert one to the other. They dereference the argument unchecked, so the caller must
  // pass an object. KillMain needs no conversion and is bound directly.
  r.add<PirateRunning>("PirateRunning")
      .field("anim", &PirateRunning::anim)
      .hint("bool \"run\", trigger \"punch\"")
      .field("Pirate", &PirateRunning::Pirate)
      .field("stay", &PirateRunning::stay)
      .field("run", &PirateRunning::run)
      .hint("it follows target")
      .field("CatchBandit", &PirateRunning::CatchBandit)
      .hint("it walks after the bandit from the start of play")
      .field("target", &PirateRunning::target)
      .field("Arrr", &PirateRunning::Arrr)
      .hint("the alarm, shown once it chases the bandit")
      .field("PirateTransform", &PirateRunning::PirateTransform)
      .field("MainPlayer", &PirateRunning::MainPlayer)
      .field("PersonFirstPosition", &PirateRunning::PersonFirstPosition)
      .field("pyramidCheck", &PirateRunning::pyramidCheck)
      .hint("shown exactly while the player carries a thing")
      .field("PirateWhite", &PirateRunning::PirateWhite)
      .hint("hidden once the bandit has taken a thing")
      .field("PersonBody", &PirateRunning::PersonBody)
      .hint("left in its place when it is knocked out")
      .field("LoadScript", &PirateRunning::LoadScript)
      .field("RunningSpeed", &PirateRunning::RunningSpeed)
      .hint("its speed on the quiet chase of the bandit")
      .field("bandit", &PirateRunning::bandit)
      .hint("it chases the first")
      .op("Run", [](PirateRunning& p, eng::SceneObject* chased) { p.Run(chased->placement()); })
      .op("CheckTheSound", [](PirateRunning& p, eng::SceneObject* noise) { p.CheckTheSound(noise->placement()); })
      .op("KillMain", &PirateRunning::KillMain);

  // All three ops bind straight to methods. The striking op is spelled killTheMain here but
  // KillMain on PirateRunning, so the two types can't be driven by one shared op name.
  r.add<PersonScript>("PersonScript")
      .field("Enemy", &PersonScript::Enemy)
      .field("anim", &PersonScript::anim)
      .hint("bool \"run\", trigger \"punch\"")
      .field("stay", &PersonScript::stay)
      .field("run", &PersonScript::run)
      .field("targetPlace", &PersonScript::targetPlace)
      .field("Pirate", &PersonScript::Pirate)
      .hint("the part that turns to face what it strikes")
      .field("MainPlayer", &PersonScript::MainPlayer)
      .field("LvlName", &PersonScript::LvlName)
      .field("LoadScript", &PersonScript::LoadScript)
      .op("Run", &PersonScript::Run)
      .op("Stay", &PersonScript::Stay)
      .op("killTheMain", &PersonScript::killTheMain);

  // Persons holds the listeners that PirateGoToSound concerns; Pirate is a separate field and has
  // to be filled in on its own.
  r.add<GroundScript>("GroundScript")
      .field("Pirate", &GroundScript::Pirate)
      .field("Persons", &GroundScript::Persons)
      .hint("the pirates that hear the ground")
      .op("PirateGoToSound", &GroundScript::PirateGoToSound);

  // The off and on ops form a pair around the single field back.
  r.add<checkback>("checkback").field("back", &checkback::back).op("off", &checkback::off).op("on", &checkback::on);
  // Registered with neither fields nor ops, so the type name is all it offers to data.
  r.add<handScript>("handScript");

  // LvlName and LvlNumber both describe the next mission, so change them together. The number
  // counts from 0: the third mission is 2.
  r.add<BanditScript>("BanditScript")
      .field("banditElasticBody", &BanditScript::banditElasticBody)
      .hint("left in its place when it is caught")
      .field("WinPanel", &BanditScript::WinPanel)
      .field("anim", &BanditScript::anim)
      .hint("bool \"run\"")
      .field("Bandit", &BanditScript::Bandit)
      .field("hand", &BanditScript::hand)
      .field("targetPoint", &BanditScript::targetPoint)
      .field("WinCont", &BanditScript::WinCont)
      .field("AreaGreen", &BanditScript::AreaGreen)
      .hint("shown while the player carries a thing")
      .field("EndPanel", &BanditScript::EndPanel)
      .field("LvlName", &BanditScript::LvlName)
      .hint("the next mission's scene")
      .field("LvlNumber", &BanditScript::LvlNumber)
      .hint("the next mission's number, from 0")
      .op("BanditRunning", &BanditScript::BanditRunning)
      .op("BanditEnding", &BanditScript::BanditEnding);

  // Despite its singular name, Person refers to several pirates. This type has no ops.
  r.add<BanditCylinderScript>("BanditCylinderScript")
      .field("thingInHands", &BanditCylinderScript::thingInHands)
      .field("Bandit", &BanditCylinderScript::Bandit)
      .field("Person", &BanditCylinderScript::Person)
      .hint("the pirates the grab alarms")
      .field("MoneyExplode", &BanditCylinderScript::MoneyExplode);

  // burst passes the text "EndContOn" to callLater, so keep that spelling and the op's name
  // identical.
  r.add<burstAShip>("burstAShip")
      .field("bursting", &burstAShip::bursting)
      .field("ship", &burstAShip::ship)
      .field("Chest", &burstAShip::Chest)
      .field("EndCont", &burstAShip::EndCont)
      .op("burst", &burstAShip::burst)
      .op("EndContOn", &burstAShip::EndContOn);

  // PlayerBody and EndPanel are the two objects that a defeat brings into play.
  r.add<MainPlayerScript>("MainPlayerScript")
      .field("PlayerBody", &MainPlayerScript::PlayerBody)
      .hint("left in its place on defeat")
      .field("EndPanel", &MainPlayerScript::EndPanel)
      .op("EndOfTheGame", &MainPlayerScript::EndOfTheGame);

  // EndContOn also appears on burstAShip; the same op name on two types is two separate
  // registrations.
  r.add<killTheMainPlayerScrip>("killTheMainPlayerScrip")
      .field("EndCont", &killTheMainPlayerScrip::EndCont)
      .op("fall", &killTheMainPlayerScrip::fall)
      .op("EndContOn", &killTheMainPlayerScrip::EndContOn);

  // The label has two text parts, TextBack and TextMain, registered separately so both need
  // assigning.
  r.add<textLevelNumScript>("textLevelNumScript")
      .field("TextBack", &textLevelNumScript::TextBack)
      .field("TextMain", &textLevelNumScript::TextMain);
}

}  // namespace game
