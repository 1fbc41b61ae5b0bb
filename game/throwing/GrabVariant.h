#pragma once
// The grab-and-throw controller (GrabController) serves three class names; each is registered with
// a row of this table, which says how it differs from the full controller, the battle's.
namespace game {

struct GrabVariant {
  // What a 3D grab does to the object the ray found.
  enum class Grab {
    Full,      // aim feedback on, tutorial key, mass near 0, lift by height, particles
    Lift,      // gravity off, rotation frozen, lift by 0.5 (the mass stays)
    HoldOnly,  // it becomes held ("hello"), nothing else
  };
  // What each carried 3D frame does.
  enum class Carry {
    Full,    // keys, power bar, doubled screen y, player turn, animations, hand line
    Follow,  // follows the pointer at the camera's height as depth
    None,    // the held object is never moved
  };
  // What happens when the button is up (or, with runningOnly, the game is not running).
  enum class Release {
    Full,     // aim feedback off, keys, particles; mass, gravity and rotation restored
    Restore,  // mass, gravity and rotation restored
    Never,    // the first object held stays held
  };
  // The 2D mode.
  enum class Mode2D {
    Full,   // weapon button, tutorial key, body at a tenth of the pointer's world point
    Plain,  // body at the pointer's world point
    None,   // does nothing
  };

  bool orthographicIn2D;    // begin: the camera turns orthographic in 2D mode
  bool clearsKeysAtBegin;   // begin: "GrabUpTrue" = 0, "TutorialNum" = 0
  bool gated;               // nothing at all unless "GrabUpTrue" is exactly 1
  int button;               // the mouse button that grabs and carries: 0 primary, 1 secondary
  bool runningOnly;         // works at a time scale of exactly 1 and with at most one finger
  bool usesPermission;      // the grab permission rule, reset when the button goes up
  Grab grab;
  Carry carry;
  bool idlePress;           // a press without a carried object clears keys, line, particles
  Release release;
  Mode2D mode2D;
};

namespace grabVariants {
using G = GrabVariant;

// The battle and mission controller, with all the aiming feedback.
inline constexpr GrabVariant kBattle{.orthographicIn2D = true,
                                     .clearsKeysAtBegin = true,
                                     .gated = true,
                                     .button = 0,
                                     .runningOnly = true,
                                     .usesPermission = true,
                                     .grab = G::Grab::Full,
                                     .carry = G::Carry::Full,
                                     .idlePress = true,
                                     .release = G::Release::Full,
                                     .mode2D = G::Mode2D::Full};

// A plain drag on the right mouse button.
inline constexpr GrabVariant kDrag{.orthographicIn2D = true,
                                   .clearsKeysAtBegin = false,
                                   .gated = false,
                                   .button = 1,
                                   .runningOnly = false,
                                   .usesPermission = false,
                                   .grab = G::Grab::Lift,
                                   .carry = G::Carry::Follow,
                                   .idlePress = false,
                                   .release = G::Release::Restore,
                                   .mode2D = G::Mode2D::Plain};

// Takes hold of the first object it meets, for good.
inline constexpr GrabVariant kHoldFirst{.orthographicIn2D = false,
                                        .clearsKeysAtBegin = false,
                                        .gated = false,
                                        .button = 0,
                                        .runningOnly = false,
                                        .usesPermission = false,
                                        .grab = G::Grab::HoldOnly,
                                        .carry = G::Carry::None,
                                        .idlePress = false,
                                        .release = G::Release::Never,
                                        .mode2D = G::Mode2D::None};

}  // namespace grabVariants
}  // namespace game
