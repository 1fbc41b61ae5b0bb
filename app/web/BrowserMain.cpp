// The browser's frame loop: emscripten_set_main_loop calls one window pass per animation frame,
// the save is written back to IndexedDB after each commit, a hidden page stops the frames and
// writes the save (castledrop_visible), the vibrations the game asks for reach navigator.vibrate,
// the page's language follows the settings, and the page can read the game's report, the coach's
// advice, any object by name and a point's place (castledrop_state, castledrop_find,
// castledrop_point), which the browser test plays by, and how long each frame took to make
// (castledrop_frames), which the browser benchmark measures by.
#include <emscripten.h>

#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "app/FrontEnd.h"
#include "app/Program.h"
#include "app/WindowLoop.h"
#include "app/bot/Coach.h"
#include "app/bot/Screen.h"
#include "app/web/Browser.h"
#include "engine/content/SceneDump.h"
#include "engine/core/Haptics.h"
#include "engine/core/JsonText.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"
#include "game/state/Settings.h"

namespace app {
namespace {

// The page's side (app/web/pre.js, app/web/phone.js): the session for the exports, the save
// written back, a vibration, the page's language ("" : the browser's own, where the game has it).
EM_JS(void, publishSession, (void* session), { Module.castledropSession = session; });
EM_JS(void, saveChanged, (), { Module.castledropSaveChanged(); });
// The page's own title and progress bar go once the game has drawn its first frame.
EM_JS(void, firstFrameShown, (), {
  if (Module.castledropShown) Module.castledropShown();
});
EM_JS(void, vibrateDevice, (int ms), {
  if (navigator.vibrate) navigator.vibrate(ms);
});
EM_JS(void, setPageLanguage, (const char* code), {
  var lang = UTF8ToString(code);
  if (!lang) lang = (navigator.language || 'en').slice(0, 2) == 'ru' ? 'ru' : 'en';
  document.documentElement.lang = lang;
});
// The safe area's insets, CSS pixels, into four floats: a fixed element padded by them, which
// the page keeps (or which is made here) out of sight.
EM_JS(void, readSafeArea, (float* out), {
  let probe = document.getElementById('castledrop-safe-area');
  if (!probe) {
    probe = document.createElement('div');
    probe.id = 'castledrop-safe-area';
    probe.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;pointer-events:none;' +
        'padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
    document.body.appendChild(probe);
  }
  const s = getComputedStyle(probe);
  const px = (v) => parseFloat(v) || 0;
  HEAPF32[(out >> 2) + 0] = px(s.paddingLeft);
  HEAPF32[(out >> 2) + 1] = px(s.paddingRight);
  HEAPF32[(out >> 2) + 2] = px(s.paddingBottom);
  HEAPF32[(out >> 2) + 3] = px(s.paddingTop);
});

EM_JS(int, saveHeldElsewhere, (), { return Module.castledropSaveHeldElsewhere ? 1 : 0; });

// Everything the page keeps alive: made once, never freed (the page's end is the program's).
struct BrowserSession {
  std::unique_ptr<Program> program;
  std::unique_ptr<FrontEnd> front;
  std::unique_ptr<WindowLoop> loop;
  std::size_t commits = 0;  // the save's transactions already written back
  bool warm = false;        // the first scene's drawing is ready: frames may start
  bool shown = false;       // the first frame is drawn
  bot::Coach coach{1};
  std::string state;  // the last answer to castledrop_state or castledrop_find
  std::string language = "?";  // the language the page was last given
  bool hidden = false;
};

void pass(void* arg) {
  auto& s = *static_cast<BrowserSession*>(arg);
  // The first animation frames make the first scene's drawing ready, a short step each, so the
  // page stays responsive and the game's first frame is no slower than the next.
  if (!s.warm) {
    s.warm = s.loop->warmUp(WindowLoop::kWarmUpBudget);
    return;
  }
  int code = kExitOk;
  const bool over = s.loop->pass(code);
  eng::Runtime& rt = *s.program->runtime;
  if (!s.shown) {
    s.shown = true;
    firstFrameShown();
  }
  const std::size_t commits = s.program->prefs->transactionsCommitted();
  if (commits != s.commits) {
    s.commits = commits;
    saveChanged();
  }
  if (const int ms = rt.shared<eng::Haptics>().take()) vibrateDevice(ms);
  if (std::string lang = game::chosenLanguage(rt.prefs()); lang != s.language) {
    setPageLanguage(lang.c_str());
    s.language = std::move(lang);
  }
  if (over) {
    emscripten_cancel_main_loop();
    s.loop->finish(code);
    std::cerr << "castledrop: the run ended (" << code << ")\n";
  }
}

}  // namespace

eng::Insets pageSafeArea() {
  float v[4] = {0, 0, 0, 0};
  readSafeArea(v);
  return {v[0], v[1], v[2], v[3]};
}

bool browserSaveHeldElsewhere() { return saveHeldElsewhere() != 0; }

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

// The game's report (as --report prints it), its screen and safe area (pixels) and, when `advise`
// is not 0, the coach's advice with the advised place in the page's CSS pixels:
// {"report": {...}, "screen": [w, h], "safeArea": [left, right, bottom, top],
//  "advice": {"kind": "tap", "x": .., "y": .., "what": ..}}. Each advice is
// meant to be followed: the coach counts on it (a lift advised is a finger that lifts).
extern "C" EMSCRIPTEN_KEEPALIVE const char* castledrop_state(void* session, int advise) {
  auto& s = *static_cast<app::BrowserSession*>(session);
  eng::Runtime& rt = *s.program->runtime;
  nlohmann::ordered_json j;
  j["report"] = app::makeReport(rt, s.front->frames());
  // The game's screen (the canvas's pixels) and its safe area there: left, right, bottom, top.
  const eng::Vec2 screen = rt.screenSize();
  const eng::Insets& safe = rt.safeArea();
  j["screen"] = {screen.x, screen.y};
  j["safeArea"] = {safe.left, safe.right, safe.bottom, safe.top};
  if (advise) {
    const app::bot::Advice advice = s.coach.advise(rt);
    const eng::Vec2 page = s.loop->windowPoint(advice.at);
    j["advice"] = {{"kind", app::bot::kindName(advice.kind)}, {"x", page.x}, {"y", page.y}, {"what", advice.what}};
  }
  s.state = eng::jsonText(j);
  return s.state.c_str();
}

// The object of the current scene by name (or by its path, "Range/Card/Ammo/Count"), as the dump
// shows it ({"found": false} when the scene has none): of several, the first whose button a finger
// could press now, else the first active one, else the first. With "tap": {"x", "y"} in the page's
// CSS pixels where its button is pressed, when it can be.
extern "C" EMSCRIPTEN_KEEPALIVE const char* castledrop_find(void* session, const char* name) {
  auto& s = *static_cast<app::BrowserSession*>(session);
  eng::Runtime& rt = *s.program->runtime;
  nlohmann::ordered_json j{{"found", false}};
  if (eng::Scene* scene = rt.scene()) {
    const std::string_view names[] = {name};
    app::bot::Glance glance;
    glance.look(*scene, names);
    if (std::string_view(name).find('/') != std::string_view::npos)
      if (eng::SceneObject* byPath = scene->find(name)) glance.named = {byPath};
    const eng::UiSystem* ui = scene->system<eng::UiSystem>();
    const eng::SceneObject* chosen = nullptr;
    std::optional<eng::Vec2> tap;
    for (const eng::SceneObject* o : glance.named)
      if (ui && (tap = app::bot::pressablePoint(*o, *ui, rt.screenSize()))) {
        chosen = o;
        break;
      }
    for (const eng::SceneObject* o : glance.named)
      if (!chosen && o->activeInHierarchy()) chosen = o;
    if (!chosen && !glance.named.empty()) chosen = glance.named.front();
    if (chosen) {
      j = eng::dumpObject(*chosen, &s.program->catalogue);
      j["found"] = true;
      if (tap) {
        const eng::Vec2 page = s.loop->windowPoint({tap->x / rt.screenSize().x, tap->y / rt.screenSize().y});
        j["tap"] = {{"x", page.x}, {"y", page.y}};
      }
    }
  }
  s.state = eng::jsonText(j);
  return s.state.c_str();
}

// Where a point of the game's screen (0..1 from its bottom-left) lies on the page, in CSS pixels:
// {"x", "y"}.
extern "C" EMSCRIPTEN_KEEPALIVE const char* castledrop_point(void* session, float x, float y) {
  auto& s = *static_cast<app::BrowserSession*>(session);
  const eng::Vec2 page = s.loop->windowPoint({x, y});
  s.state = eng::jsonText(nlohmann::ordered_json{{"x", page.x}, {"y", page.y}});
  return s.state.c_str();
}

// The page was hidden (0: a tab switch, the screen turning off) or shown again (1). Hidden, the
// frames stop where they are and the save is written; shown, the game goes on from that frame
// (the hidden time is not played: the clock starts again).
extern "C" EMSCRIPTEN_KEEPALIVE void castledrop_visible(void* session, int visible) {
  auto& s = *static_cast<app::BrowserSession*>(session);
  if (!visible && !s.hidden) {
    s.hidden = true;
    emscripten_pause_main_loop();
    app::saveChanged();
  } else if (visible && s.hidden) {
    s.hidden = false;
    s.loop->restartClock();
    emscripten_resume_main_loop();
  }
}

// The frames made since the last call, with the scene each drew and how long they took:
// {"scenes": [names], "frames": [[scene index, seconds in the scene, real time, work ms, loading]]}
// (app/FrameWork.h).
extern "C" EMSCRIPTEN_KEEPALIVE const char* castledrop_frames(void* session) {
  auto& s = *static_cast<app::BrowserSession*>(session);
  s.state = s.loop->frameWork().takeJson();
  return s.state.c_str();
}
