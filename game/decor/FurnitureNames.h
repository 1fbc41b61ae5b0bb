#pragma once
// How the furniture's templates are numbered: a real piece and its preview both have names that
// begin with the piece's number and an underscore ("3_sofa", "3_sofaMask"); the number is what the
// furniture menu passes to DragAndDrop.SetMask.
#include <string_view>

namespace game {

// Whether a template's name carries this number: the first part of the name, split at every
// underscore with empty parts dropped, is the number's decimal text ("_3_sofa" and "3" match 3,
// "03_sofa" and "31_lamp" do not).
bool matchesNumber(std::string_view name, int id);

}  // namespace game
