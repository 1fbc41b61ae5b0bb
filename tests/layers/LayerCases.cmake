# The layer check's planted faults, one per rule, and includes the rules allow (PlantedFaults.cmake).
# file | include line
set(FAULTS
  "engine/core/Planted.cpp|#include \"game/GameSetup.h\""
  "engine/ui/Planted.cpp|#include \"app/Program.h\""
  "engine/render/Planted.cpp|#include \"platform/gl/GlRenderer.h\""
  "engine/core/PlantedGl.cpp|#include <GL/gl.h>"
  "engine/core/PlantedUp.cpp|#include \"../../game/GameSetup.h\""
  "platform/gl/Planted.cpp|#include \"game/GameSetup.h\""
  "game/flow/Planted.cpp|#include \"app/Bot.h\""
  "game/throwing/Planted.cpp|#include \"platform/gl/GlWindow.h\""
  "game/defence/Planted.cpp|  #  include <SDL.h>"
  "game/defence/PlantedBullet.cpp|#include <btBulletDynamicsCommon.h>"
  "engine/core/PlantedBrowser.cpp|#include <emscripten.h>"
  "game/flow/PlantedGles.cpp|#include <GLES3/gl3.h>"
  "game/state/Planted.h|#include \"Missing.h\""
  "tests/engine/core/Planted.cpp|#include \"game/GameSetup.h\""
  "tests/game/Planted.cpp|#include \"app/Program.h\""
  "tests/e2e/Planted.cpp|#include \"engine/core/Scene.h\""
  "tests/elsewhere/Planted.cpp|#include <vector>")
set(ALLOWED
  "app/Fine.cpp|#include \"platform/gl/GlRenderer.h\""
  "app/Fine2.cpp|#include <SDL.h>"
  "app/web/Fine.cpp|#include <emscripten.h>"
  "platform/gl/Fine.cpp|#include <GLES3/gl3.h>"
  "app/Fine3.cpp|#include \"game/GameSetup.h\""
  "game/flow/Fine.cpp|#include \"engine/core/Scene.h\""
  "engine/physics/Fine.cpp|#include <btBulletDynamicsCommon.h>"
  "tests/game/throwing/Fine.cpp|#include \"Near.h\""
  "tests/game/throwing/Near.h|#pragma once"
  "tests/window/Fine.cpp|#include \"platform/gl/GlWindow.h\"")

