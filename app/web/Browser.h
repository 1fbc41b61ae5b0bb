#pragma once
// The game in a web page (the emscripten build): the page calls one window pass per animation
// frame, the save lives in IndexedDB, and a test driver may ask the page what the game shows.
#include <memory>

#include "engine/math/Rect.h"

namespace app {

struct Program;
class FrontEnd;

// The save's folder in the browser's file system: the page mounts it from IndexedDB before the
// program starts (app/web/pre.js) and writes it back after each commit.
inline constexpr const char* kBrowserSaveFolder = "/save";

// The page's safe area in CSS pixels (env(safe-area-inset-*): a notch, rounded corners, a home
// bar), read from a probe element the page holds (made when it has none). BrowserMain.cpp.
eng::Insets pageSafeArea();

// Whether another tab of the browser owns the save (the page asked the Web Locks API before
// the program started): this one then plays on without writing it.
bool browserSaveHeldElsewhere();

// Opens the window (the page's canvas) and hands the frame loop to the browser; returns at once,
// the program living on with the page. BrowserMain.cpp, in the browser build only.
int runInBrowser(std::unique_ptr<Program> program, std::unique_ptr<FrontEnd> front);

}  // namespace app
