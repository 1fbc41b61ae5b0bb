#pragma once
// The GL the renderer draws with: what OpenGL 3.3 core and OpenGL ES 3.0 (WebGL 2 in the browser)
// share, and nothing else. On the desktop the system's libGL exports every entry point, so they
// are declared directly rather than looked up one by one.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
#endif

#include "engine/render/DepthCompare.h"

namespace eng::gl {

// The one line by which the shaders of the two GLs differ: every shader is written to what
// GLSL 3.30 and GLSL ES 3.00 share (no implicit conversions, explicit precision).
#ifdef __EMSCRIPTEN__
inline constexpr const char* kGlslVersion = "#version 300 es";
#else
inline constexpr const char* kGlslVersion = "#version 330 core";
#endif

constexpr GLenum depthFunc(DepthCompare c) {
  switch (c) {
    case DepthCompare::Never: return GL_NEVER;
    case DepthCompare::Less: return GL_LESS;
    case DepthCompare::Equal: return GL_EQUAL;
    case DepthCompare::LessEqual: return GL_LEQUAL;
    case DepthCompare::Greater: return GL_GREATER;
    case DepthCompare::NotEqual: return GL_NOTEQUAL;
    case DepthCompare::GreaterEqual: return GL_GEQUAL;
    case DepthCompare::Always: return GL_ALWAYS;
  }
  return GL_LEQUAL;
}

}  // namespace eng::gl
