/*
 * Builds a linked GL program from two shader sources and answers uniform lookups from a map. The
 * constructor compiles both stages, links them and drops the stage objects; a failed step throws
 * instead, so a constructed Program holds a linked id.
 */
#include "platform/gl/GlProgram.h"

#include <stdexcept>

namespace eng::gl {
namespace {
// Every shader starts with the GL's version line and the precisions GLSL ES asks for (GLSL 3.30
// takes them and changes nothing).
constexpr const char* kPrecision = "\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";

GLuint compile(const std::string& name, GLenum kind, const char* source) {
  GLuint s = glCreateShader(kind);
  const char* parts[] = {kGlslVersion, kPrecision, source};
  glShaderSource(s, 3, parts, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[4096];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    glDeleteShader(s);
    throw std::runtime_error("shader " + name + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                             " does not compile: " + log);
  }
  return s;
}
}  // namespace

Program::Program(std::string name, const char* vs, const char* fs) : name_(std::move(name)) {
  GLuint v = compile(name_, GL_VERTEX_SHADER, vs);
  GLuint f = compile(name_, GL_FRAGMENT_SHADER, fs);
  id_ = glCreateProgram();
  glAttachShader(id_, v);
  glAttachShader(id_, f);
  glLinkProgram(id_);
  // Still attached, the shaders are only flagged here; GL frees them together with the program.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[4096];
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    // A throwing constructor never reaches the destructor, so the program is deleted here.
    glDeleteProgram(id_);
    throw std::runtime_error("shader " + name_ + " does not link: " + log);
  }
}

Program::~Program() {
  if (id_) glDeleteProgram(id_);
}

// A name the program lacks gives -1, which is cached too; glUniform calls ignore -1, so setting it
// does nothing.
GLint Program::location(const char* uniform) {
  auto it = locations_.find(uniform);
  if (it != locations_.end()) return it->second;
  GLint l = glGetUniformLocation(id_, uniform);
  locations_.emplace(uniform, l);
  return l;
}

}  // namespace eng::gl
