#pragma once
// ageRoller: a random age from 1 to 99, drawn when it begins (and written to the log) and again
// by vivod; ageBoard shows the roller's age on a label.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"

namespace game {

class ageRoller final : public eng::Behaviour {
 public:
  static constexpr int kYoungest = 1;
  static constexpr int kOldest = 99;

  void begin() override;
  // Draws a new age, keeps it and returns it.
  int vivod();

  int currentAge() const { return age; }

 private:
  int draw();
  int age = 0;
};

class ageBoard final : public eng::Behaviour {
 public:
  eng::Ref<ageRoller> roller;
  eng::Ref<eng::TextLabel> text;
  std::string caption = "AGE ";

  void tick() override;
};

}  // namespace game
