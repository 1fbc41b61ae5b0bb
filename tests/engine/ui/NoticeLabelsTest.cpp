#include <gtest/gtest.h>

#include "engine/ui/NoticeLabels.h"

namespace {

TEST(Notices, ShownNoticesBecomeLabelsAtTheTopOverEverythingElse) {
  eng::Notices notices;
  EXPECT_TRUE(notices.show("save", "Progress is not being saved"));
  EXPECT_FALSE(notices.show("save", "Progress is not being saved"));  // no change
  EXPECT_TRUE(notices.show("other", "Second"));
  eng::Gui gui;
  gui.depth = 5;
  gui.label({0, 0, 10, 10}, "the game's own");
  eng::addNoticeLabels(notices, {1080, 1920}, gui);
  ASSERT_EQ(gui.labels().size(), 5u);
  const auto& text = gui.labels()[2];
  const auto& shadow = gui.labels()[1];
  EXPECT_EQ(text.text, "Progress is not being saved");
  EXPECT_LT(text.depth, shadow.depth);            // the white text on its dark copy
  EXPECT_LT(shadow.depth, gui.labels()[0].depth);  // both over the game's labels
  EXPECT_EQ(text.color.r, 1.0f);
  EXPECT_EQ(shadow.color.r, 0.0f);
  EXPECT_LT(text.rect.y, 1920 * 0.05f);              // at the top
  EXPECT_GT(gui.labels()[4].rect.y, text.rect.y);  // the next one below it
  EXPECT_EQ(gui.depth, 5);                          // the caller's settings are back

  EXPECT_TRUE(notices.hide("save"));
  EXPECT_FALSE(notices.hide("save"));
  ASSERT_EQ(notices.shown().size(), 1u);
  EXPECT_EQ(notices.shown()[0].text, "Second");
}

}  // namespace
