/*
 * Stacks one row per shown notice down the screen, a shadow label and a white label each, then
 * gives the Gui back its own depth, font size and colour.
 */
#include "engine/ui/NoticeLabels.h"

#include <climits>

namespace eng {

void addNoticeLabels(const Notices& notices, Vec2 screen, Gui& gui) {
  const float size = screen.x / 30;  // 36 px on the 1080 px wide screen
  const float margin = size * 0.75f;
  const int depth = gui.depth;
  const float fontSize = gui.fontSize;
  const ColorRGBA color = gui.color;
  gui.fontSize = size;
  float y = margin;
  for (const Notices::Notice& n : notices.shown()) {
    const float shadow = size / 18;
    // Lower depth draws on top, so the shadow sits one step above INT_MIN and its text at INT_MIN.
    gui.depth = INT_MIN + 1;
    gui.color = {0, 0, 0, 0.85f};
    gui.label({margin + shadow, y + shadow, screen.x - 2 * margin, size * 1.3f}, n.text);
    gui.depth = INT_MIN;
    gui.color = {1, 1, 1, 1};
    gui.label({margin, y, screen.x - 2 * margin, size * 1.3f}, n.text);
    y += size * 1.4f;
  }
  gui.depth = depth;
  gui.fontSize = fontSize;
  gui.color = color;
}

}  // namespace eng
