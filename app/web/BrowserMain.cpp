// The browser's frame loop: emscripten_set_main_loop calls one window pass per animation frame,
// the save is written back to IndexedDB after each commit, and the page can read the game's
// report and the coach's advice (castledrop_state), which the browser test plays by.
#include <emscripten.h>

#include <iostream>
#include <string>

#include "app/FrontEnd.h"
#include "app/Program.h"
#include "app/WindowLoop.h"
#include "app/bot/Coach.h"
#include "app/web/Browser.h"
#include "engine/core/JsonText.h"

namespace app {
namespace {

// The page's side (app/web/pre.js): the session for castledrop_state, and the save written back.
EM_JS(void, publishSession, (void* session), { Module.castledropSession = session; });
EM_JS(void, saveChanged, (), { Module.castledropSaveChanged(); });

// Everything the page keeps alive: made once, never freed (the page's end is the program's).
struct BrowserSession {
  std::unique_ptr<Program> program;
  std::unique_ptr<FrontEnd> front;
  std::unique_ptr<WindowLoop> loop;
  std::size_t commits = 0;  // the save's transactions already written back
  bot::Coach coach{1};
  std::string state;  // the last answer to castledrop_state
};

void pass(void* arg) {
  auto& s = *static_cast<BrowserSession*>(arg);
  int code = kExitOk;
  const bool over = s.loop->pass(code);
  const std::size_t commits = s.program->prefs->transactionsCommitted();
  if (commits != s.commits) {
    s.commits = commits;
    saveChanged();
  }
  if (over) {
    emscripten_cancel_main_loop();
    s.loop->finish(code);
    std::cerr << "castledrop: the run ended (" << code << ")\n";
  }
}

}  // namespace

int runInBrowser(std::unique_ptr<Program> program, std::unique_ptr<FrontEnd> front) {
  auto loop = WindowLoop::open(*front, *program);
  if (!loop) return kExitBadArguments;
  auto session = std::make_unique<BrowserSession>();
  session->program = std::move(program);
  session->front = std::move(front);
  session->loop = std::move(loop);
  BrowserSession* s = session.release();  // lives as long as the page
  publishSession(s);
  emscripten_set_main_loop_arg(pass, s, 0, false);
  return kExitOk;
}

}  // namespace app

// The game's report (as --report prints it) and, when `advise` is not 0, the coach's advice with
// the advised place in the page's CSS pixels:
// {"report": {...}, "advice": {"kind": "tap", "x": .., "y": .., "what": ..}}. Each advice is
// meant to be followed: the coach counts on it (a lift advised is a finger that lifts).
extern "C" EMSCRIPTEN_KEEPALIVE const char* castledrop_state(void* session, int advise) {
  auto& s = *static_cast<app::BrowserSession*>(session);
  eng::Runtime& rt = *s.program->runtime;
  nlohmann::ordered_json j;
  j["report"] = app::makeReport(rt, s.front->frames());
  if (advise) {
    const app::bot::Advice advice = s.coach.advise(rt);
    const eng::Vec2 page = s.loop->windowPoint(advice.at);
    j["advice"] = {{"kind", app::bot::kindName(advice.kind)}, {"x", page.x}, {"y", page.y}, {"what", advice.what}};
  }
  s.state = eng::jsonText(j);
  return s.state.c_str();
}
