#pragma once
// GPU copies the renderer keeps: mesh buffers (uploaded again when a mesh changes), images
// (a colour texture, and a depth and stencil buffer when asked) and streamed buffers.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/RenderImage.h"
#include "platform/gl/GlApi.h"

namespace eng::gl {

class MeshCache {
 public:
  MeshCache() = default;
  ~MeshCache();
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  struct Gpu {
    GLuint vertexArray = 0;
    GLsizei indexCount = 0;
  };
  // The mesh's vertex array (with the instance attributes enabled, their pointers unset).
  Gpu get(const std::shared_ptr<Mesh>& mesh);
  // Frees the buffers of meshes that are gone (a scene's meshes go with it).
  void dropUnused();
  // How many times a mesh's buffers were filled.
  std::size_t uploads() const { return uploads_; }

 private:
  struct Entry {
    std::weak_ptr<Mesh> mesh;
    std::uint64_t version = 0;
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei count = 0;
  };
  static void release(Entry& e);
  std::unordered_map<const Mesh*, Entry> entries_;
  std::size_t uploads_ = 0;
};

// A buffer refilled every time it is used (the driver gets fresh storage each time).
class StreamBuffer {
 public:
  explicit StreamBuffer(GLenum target) : target_(target) { glGenBuffers(1, &id_); }
  ~StreamBuffer() { glDeleteBuffers(1, &id_); }
  StreamBuffer(const StreamBuffer&) = delete;
  StreamBuffer& operator=(const StreamBuffer&) = delete;
  GLuint id() const { return id_; }
  void upload(const void* data, std::size_t bytes);

 private:
  GLenum target_;
  GLuint id_ = 0;
  std::size_t capacity_ = 0;
};

class GlImage : public RenderImage {
 public:
  GlImage(Graphics& graphics, std::string name, int width, int height, bool depth);
  ~GlImage() override;
  GLuint framebuffer() const { return fbo_; }
  GLuint texture() const { return texture_; }
  // Whether something drew into it since it was handed to a postRender.
  bool written = false;

 private:
  GLuint fbo_ = 0, texture_ = 0, depthStencil_ = 0;
};

}  // namespace eng::gl
