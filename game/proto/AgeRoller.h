#pragma once
// AgeRoller ("ageRoller"): a random age from 1 to 99, drawn when it begins (and written to the
// log) and again by vivod; an AgeBoard shows it on a label.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"

namespace game {

class AgeRoller final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<AgeRoller>& c);

  static constexpr int kYoungest = 1;
  static constexpr int kOldest = 99;

  void begin() override;
  // Draws a new age, keeps it and returns it.
  int vivod();

  int currentAge() const { return age_; }

 private:
  int draw();
  int age_ = 0;  // 0 until the first draw
};

}  // namespace game
