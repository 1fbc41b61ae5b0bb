/*
 * Describes the house's behaviours to the registry: each class gets a name, its settable fields as
 * member pointers, and the methods that can be called by name. registerHouse is the one way in;
 * the four helpers are private to this code and split the work by theme. A hint describes the
 * field named just before it, so the two must move together. Several op names are also the strings
 * the behaviours pass to callLater, so a method renamed here needs the same change there.
 */
#include "game/house/Register.h"

#include <string>

#include "engine/content/LayerMaskField.h"
#include "engine/content/Registry.h"
#include "game/house/Bystanders.h"
#include "game/house/CourseComplete.h"
#include "game/house/ElectricWater.h"
#include "game/house/EnemyBehavior.h"
#include "game/house/FireTrap.h"
#include "game/house/Graffiti.h"
#include "game/house/Hesee.h"
#include "game/house/LightController.h"
#include "game/house/MovedObject.h"
#include "game/house/Mummy.h"
#include "game/house/PlayerBehavior.h"
#include "game/house/PlayerSpawn.h"
#include "game/house/Progress.h"
#include "game/house/SkeletonScript.h"
#include "game/house/SkeletonSpawn.h"
#include "game/house/Skull.h"
#include "game/house/TutorialScript.h"

namespace game {
namespace {

// The compiler checks the member pointers but not the strings beside them: a misspelt name still
// builds.
void registerChase(eng::Registry& r) {
  r.add<EnemyBehavior>("EnemyBehavior")
      .field("Enemy", &EnemyBehavior::Enemy)
      .hint("the skeleton's agent")
      .field("anim", &EnemyBehavior::anim)
      .field("player", &EnemyBehavior::player)
      .hint("whom it chases")
      .field("pp", &EnemyBehavior::pp)
      .hint("where it heads while stunned")
      .field("speed", &EnemyBehavior::speed)
      .hint("its normal speed");

  // contactEnter passes "speedBack" and "Poof" to callLater, 1.5 s and 0.7 s after a red hanger,
  // so both must keep these spellings. A value set for `axenum` does not last: begin puts it back
  // to 0. chop is private and is reached from contactEnter only.
  r.add<skeletonscript>("skeletonscript")
      .field("skelanim", &skeletonscript::skelanim)
      .field("blade", &skeletonscript::blade)
      .hint("the axe's sound")
      .field("axenum", &skeletonscript::axenum)
      .field("speedpoof", &skeletonscript::speedpoof)
      .hint("the puff copied when it rushes")
      .op("speedBack", &skeletonscript::speedBack)
      .op("Poof", &skeletonscript::Poof)
      .op("axe", &skeletonscript::axe);

  // The field `progressBar` here is a member of hesee; the behaviour class of the same name is
  // registered separately with the course.
  r.add<hesee>("hesee")
      .field("anim", &hesee::anim)
      .field("gameplayer", &hesee::gameplayer)
      .field("skeletonanim", &hesee::skeletonanim)
      .field("EndCont", &hesee::EndCont)
      .hint("the end panel")
      .field("smoke", &hesee::smoke)
      .field("stars", &hesee::stars)
      .hint("copied at the player on the first marker")
      .field("blood", &hesee::blood)
      .hint("copied at the player when struck; shown itself when burnt")
      .field("blade", &hesee::blade)
      .field("footsteps", &hesee::footsteps)
      .field("fall", &hesee::fall)
      .field("progressBar", &hesee::progressBar)
      .field("WinCont", &hesee::WinCont)
      .field("confetti", &hesee::confetti)
      .field("dY", &hesee::dY)
      .hint("degrees about y a doorController opens to")
      .field("adY", &hesee::adY)
      .field("dY2", &hesee::dY2)
      .field("adY2", &hesee::adY2)
      .field("nextLevel", &hesee::nextLevel)
      .op("wake", &hesee::wake)
      .op("go", &hesee::go);

  // The object to move is a field, so this behaviour can sit on another object than the skeleton.
  // Its begin sets the position only and does not switch the skeleton on; that is left to skelon.
  r.add<skeletonspawn>("skeletonspawn").field("skeleton", &skeletonspawn::skeleton);
  r.add<skelon>("skelon").field("skel", &skelon::skel);
}

// Holds the one derived pair of the house, whenyoumoveobject and waterpluselectro, so base and
// derived class stay together in one group.
void registerPlayerAndTraps(eng::Registry& r) {
  // `player`, `pp`, `walkPointRange`, `speed` and `sn` have no effect on the walk and are listed
  // because the scene still carries them. The walking speed is `playerspeed`, not `speed`. A value
  // set for `walkPoint` is replaced at the first search. "Go" is the string Draw passes to
  // callLater to end its 2 s stand.
  r.add<PlayerBehavior>("PlayerBehavior")
      .field("Enemy", &PlayerBehavior::Enemy)
      .hint("the agent that walks to the goal")
      .field("anim", &PlayerBehavior::anim)
      .field("player", &PlayerBehavior::player)
      .field("gain", &PlayerBehavior::gain)
      .hint("the goal")
      .field("pp", &PlayerBehavior::pp)
      .field("walkPointRange", &PlayerBehavior::walkPointRange)
      .field("walkPoint", &PlayerBehavior::walkPoint)
      .field("agent", &PlayerBehavior::agent)
      .field("whatIsGround", &PlayerBehavior::whatIsGround)
      .hint("layers a walk point must lie above")
      .field("speed", &PlayerBehavior::speed)
      .field("sn", &PlayerBehavior::sn)
      .field("wp1", &PlayerBehavior::wp1)
      .field("wp2", &PlayerBehavior::wp2)
      .field("targetIndicator", &PlayerBehavior::targetIndicator)
      .hint("the arrow")
      .field("target", &PlayerBehavior::target)
      .field("playerspeed", &PlayerBehavior::playerspeed)
      .field("graffiti", &PlayerBehavior::graffiti)
      .hint("the graffiti's template")
      .field("footsteps", &PlayerBehavior::footsteps)
      .op("Draw", &PlayerBehavior::Draw)
      .op("Go", &PlayerBehavior::Go)
      .op("Patroling", &PlayerBehavior::Patroling);

  // This is the behaviour class graffiti; the field "graffiti" of PlayerBehavior is an object
  // reference that Draw copies.
  r.add<graffiti>("graffiti").field("Bar", &graffiti::Bar).field("gold", &graffiti::gold);
  r.add<monyeText>("monyeText").field("moneyText", &monyeText::moneyText);

  // The five ops are all public methods without arguments. The private stun state is not listed,
  // so a scene cannot preset it.
  r.add<lightcontroller>("lightcontroller")
      .field("dirlight", &lightcontroller::dirlight)
      .field("butstop", &lightcontroller::butstop)
      .hint("shown from when the light goes out until 27 s later")
      .field("skelanim", &lightcontroller::skelanim)
      .op("LightOn", &lightcontroller::LightOn)
      .op("Off", &lightcontroller::Off)
      .op("shield", &lightcontroller::shield)
      .op("soff", &lightcontroller::soff)
      .op("skelawake", &lightcontroller::skelawake);
  // begin passes "Off" to callLater. lightcontroller has an op of that name too, but each belongs
  // to its own class.
  r.add<LightToOff>("LightToOff").field("dirlight", &LightToOff::dirlight).op("Off", &LightToOff::Off);

  // An op can be a lambda taking the behaviour as well as a member pointer, which lets a name
  // exist without a method behind it.
  r.add<electricityHurt>("electricityHurt")
      .field("skelanim", &electricityHurt::skelanim)
      .field("elwater", &electricityHurt::elwater)
      .hint("the sparks shown while the electric thing is in the water")
      .op("skelawake", &electricityHurt::skelawake)
      .op("electricity", [](electricityHurt&) {});  // a button's hook the level keeps; it does nothing

  r.add<whenyoumoveobject>("whenyoumoveobject")
      .field("mobject", &whenyoumoveobject::mobject)
      .hint("the object the user moves away")
      .field("action", &whenyoumoveobject::action)
      .hint("shown while it is 2 or more away");
  // `mobject` and `action` are declared in the base, so inherit brings them in and only the two
  // added fields are listed. Both are needed for the water to rise: `speed` starts at 0, which
  // leaves it still.
  r.add<waterpluselectro>("waterpluselectro")
      .inherit<whenyoumoveobject>()
      .field("water", &waterpluselectro::water)
      .hint("the water surface that rises")
      .field("speed", &waterpluselectro::speed);

  r.add<firetrap>("firetrap")
      .field("firechecker", &firetrap::firechecker)
      .hint("the fire with its zone")
      .op("fireOn", &firetrap::fireOn)
      .op("fireOff", &firetrap::fireOff);
  r.add<shootfire>("shootfire").field("fireex", &shootfire::fireex).op("fire", &shootfire::fire);

  r.add<runaway>("runaway").field("anim", &runaway::anim).field("scream", &runaway::scream).op("backtook", &runaway::backtook);
  // It has nothing to set or call, but the name still has to be known.
  r.add<doorOpening>("doorOpening");
}

void registerCourse(eng::Registry& r) {
  // begin passes "SkeletOn" to callLater, so the op must keep this name.
  r.add<playerSpawn>("playerSpawn")
      .field("player", &playerSpawn::player)
      .field("Skelet", &playerSpawn::Skelet)
      .hint("the skeleton, switched on 3 s after the player")
      .op("SkeletOn", &playerSpawn::SkeletOn);

  // Kept in a variable because the loop below goes on adding to the same entry.
  auto appear = r.add<checkerappear>("checkerappear");
  appear.field("Level", &checkerappear::Level).hint("the stage's title");
  // Names count from 1 and the array from 0: i = 0 gives "checker1" for element 0, i = 4 gives
  // "checker5" for element 4. The bound 5 must match the array's size. checkerappear::begin uses
  // the same shift when it hides a marker.
  for (std::size_t i = 0; i < 5; ++i) appear.element("checker" + std::to_string(i + 1), &checkerappear::checkers, i);
  appear.field("room1", &checkerappear::room1).field("room2", &checkerappear::room2).field("room3", &checkerappear::room3);

  // fixedTick works `dist` out anew at every physics step, so a value set here is overwritten.
  // `dist0` is replaced once a stage is found; until then a set value counts in the bar's share.
  r.add<progressBar>("progressBar")
      .field("Bar", &progressBar::Bar)
      .field("num", &progressBar::num)
      .field("dist", &progressBar::dist)
      .field("dist0", &progressBar::dist0)
      .field("star", &progressBar::star)
      .hint("shown from 95 % of the stage on");
  r.add<minimapcamera>("minimapcamera").field("player", &minimapcamera::player);
  // Its `player` is an object, while the one of minimapcamera above is a placement; the shared
  // name does not make them the same type.
  r.add<LevelParticalAchieve>("LevelParticalAchieve").field("player", &LevelParticalAchieve::player);
  r.add<courseComplete>("courseComplete").field("skeleton", &courseComplete::skeleton);

  // next1 to next6 are separate members, not an array, so they are listed one by one instead of in
  // a loop like the checkers.
  r.add<TutorialScript>("TutorialScript")
      .field("greetext", &TutorialScript::greetext)
      .field("ittext", &TutorialScript::ittext)
      .field("lettext", &TutorialScript::lettext)
      .field("startt", &TutorialScript::startt)
      .hint("the opening")
      .field("basicss", &TutorialScript::basicss)
      .hint("the lessons")
      .field("player", &TutorialScript::player)
      .field("enemy", &TutorialScript::enemy)
      .field("minimap", &TutorialScript::minimap)
      .field("sun", &TutorialScript::sun)
      .field("oobject", &TutorialScript::oobject)
      .field("abitplayer", &TutorialScript::abitplayer)
      .field("abitindic", &TutorialScript::abitindic)
      .field("abitenemy", &TutorialScript::abitenemy)
      .field("abitobject", &TutorialScript::abitobject)
      .field("abitminimap", &TutorialScript::abitminimap)
      .field("abitsun", &TutorialScript::abitsun)
      .field("indic", &TutorialScript::indic)
      .field("next1", &TutorialScript::next1)
      .field("next2", &TutorialScript::next2)
      .field("next3", &TutorialScript::next3)
      .field("next4", &TutorialScript::next4)
      .field("next5", &TutorialScript::next5)
      .field("next6", &TutorialScript::next6)
      .op("greet", &TutorialScript::greet)
      .op("itis", &TutorialScript::itis)
      .op("letme", &TutorialScript::letme)
      .op("startend", &TutorialScript::startend)
      .op("playertutor", &TutorialScript::playertutor)
      .op("indictutor", &TutorialScript::indictutor)
      .op("enemytutor", &TutorialScript::enemytutor)
      .op("practice", &TutorialScript::practice)
      .op("interf", &TutorialScript::interf)
      .op("interfsun", &TutorialScript::interfsun);
}

void registerSkullAndMummy(eng::Registry& r) {
  r.add<ObjectThrowing>("ObjectThrowing")
      .field("player", &ObjectThrowing::player)
      .field("playerCam", &ObjectThrowing::playerCam)
      .hint("what the carried skull hangs from")
      .field("throwForce", &ObjectThrowing::throwForce)
      .field("dmg", &ObjectThrowing::dmg)
      .field("GrabButton", &ObjectThrowing::GrabButton)
      .field("handskull", &ObjectThrowing::handskull)
      .field("origskull", &ObjectThrowing::origskull)
      .field("PutButton", &ObjectThrowing::PutButton)
      .op("TO", &ObjectThrowing::TO)
      .op("put", &ObjectThrowing::put);

  // `skeletexploder` is here a member of skullchecker; the class of that name follows as its own
  // entry.
  r.add<skullchecker>("skullchecker")
      .field("blackpic", &skullchecker::blackpic)
      .field("okpic", &skullchecker::okpic)
      .field("fire", &skullchecker::fire)
      .field("drop", &skullchecker::drop)
      .field("skull", &skullchecker::skull)
      .field("grab", &skullchecker::grab)
      .field("handskull", &skullchecker::handskull)
      .field("skeletexploder", &skullchecker::skeletexploder)
      .hint("the ghost trap, armed by the delivery");
  r.add<skeletexploder>("skeletexploder").field("ghost", &skeletexploder::ghost);

  // `player` and `Player` differ only in their first letter and are two fields: the first is the
  // placement whose distance tick measures, the second the object clickk switches on. Mixing them
  // up would break the handover.
  r.add<mumystay>("mumystay")
      .field("player", &mumystay::player)
      .field("click", &mumystay::click)
      .hint("the control shown while the player is near")
      .field("mumymul", &mumystay::mumymul)
      .field("mumyreal", &mumystay::mumyreal)
      .field("Player", &mumystay::Player)
      .hint("the second player")
      .field("Cam", &mumystay::Cam)
      .field("ControlPlayer", &mumystay::ControlPlayer)
      .field("ControlCam", &mumystay::ControlCam)
      .field("burst", &mumystay::burst)
      .op("clickk", &mumystay::clickk);
  // `num` is 10 unless the scene sets it. mumystay has no such field, since its reach is a
  // constant.
  r.add<gungrab>("gungrab")
      .field("player", &gungrab::player)
      .field("Camera", &gungrab::Camera)
      .field("num", &gungrab::num)
      .hint("the distance within which it shows")
      .op("grab", [](gungrab&) {});  // a button's hook the level keeps; it does nothing
}

}  // namespace

// The only inherit link has both its classes in one group, so no group needs another for its base
// class.
void registerHouse(eng::Registry& r) {
  registerChase(r);
  registerPlayerAndTraps(r);
  registerCourse(r);
  registerSkullAndMummy(r);
}

}  // namespace game
