#pragma once
// A linked GLSL program with its uniform locations looked up once by name.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "platform/gl/GlApi.h"

namespace eng::gl {

class Program {
 public:
  // Compiles and links; throws std::runtime_error with the driver's log on failure.
  Program(std::string name, const char* vertexSource, const char* fragmentSource);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  const std::string& name() const { return name_; }
  void use() const { glUseProgram(id_); }
  GLint location(const char* uniform);

  void set(const char* u, float v) { glUniform1f(location(u), v); }
  void set(const char* u, int v) { glUniform1i(location(u), v); }
  void set(const char* u, Vec2 v) { glUniform2f(location(u), v.x, v.y); }
  void set(const char* u, Vec3 v) { glUniform3f(location(u), v.x, v.y, v.z); }
  void set(const char* u, ColorRGBA c) { glUniform4f(location(u), c.r, c.g, c.b, c.a); }
  void set(const char* u, const Mat4& m) { glUniformMatrix4fv(location(u), 1, GL_FALSE, m.m.data()); }
  // Arrays of vec4, by the array's name.
  void set4v(const char* u, const float* values, int count) { glUniform4fv(location(u), count, values); }

 private:
  std::string name_;
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace eng::gl
