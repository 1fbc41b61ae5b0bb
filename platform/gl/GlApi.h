#pragma once
// OpenGL 3.3 core entry points. The system's libGL exports them all, so they are declared
// directly rather than looked up one by one.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>

#include "engine/render/DepthCompare.h"

namespace eng::gl {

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
