/*
 * Holds the GPU side of meshes, streamed vertex data and render images. MeshCache uploads a mesh
 * when it is first asked for and again when it has changed, and hands out the vertex array and
 * index count to draw with. StreamBuffer refills one growing buffer, and GlImage pairs a texture
 * with a framebuffer. MeshCache and GlImage delete their GL objects on destruction, so the context
 * must be current then.
 */
#include "platform/gl/GlResources.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/gl/GlShaders.h"

namespace eng::gl {

MeshCache::~MeshCache() {
  for (auto& [k, e] : entries_) release(e);
}

// Zeroes the names so that a second release does nothing and get() sees the entry as empty.
void MeshCache::release(Entry& e) {
  if (e.vao) glDeleteVertexArrays(1, &e.vao);
  if (e.vbo) glDeleteBuffers(1, &e.vbo);
  if (e.ebo) glDeleteBuffers(1, &e.ebo);
  e.vao = e.vbo = e.ebo = 0;
}

MeshCache::Gpu MeshCache::get(const std::shared_ptr<Mesh>& mesh) {
  // The key is a bare address that a later mesh may reuse, so the entry also keeps a weak
  // reference and a version to compare.
  Entry& e = entries_[mesh.get()];
  // A different mesh at the same address (the old one is gone) or a changed one: upload again.
  if (e.vao && e.mesh.lock() == mesh && e.version == mesh->version()) return {e.vao, e.count};
  release(e);
  ++uploads_;
  e.mesh = mesh;
  e.version = mesh->version();

  const Mesh& m = *mesh;
  const std::size_t n = m.vertexCount();
  std::vector<float> data;
  data.reserve(n * 12);
  auto push = [&](const std::vector<Vec3>& v, std::size_t i) {
    // A missing normal or uv becomes zeros, which keeps every vertex at 12 floats.
    Vec3 p = i < v.size() ? v[i] : Vec3{};
    data.insert(data.end(), {p.x, p.y, p.z});
  };
  for (std::size_t i = 0; i < n; ++i) {
    push(m.positions, i);
    push(m.normals, i);
    push(m.uv[0], i);
    push(m.uv[Mesh::kSmoothNormalChannel], i);
  }
  glGenVertexArrays(1, &e.vao);
  glBindVertexArray(e.vao);
  glGenBuffers(1, &e.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  const GLsizei stride = 12 * sizeof(float);
  for (GLuint a : {kPosition, kNormal, kUv0, kSmoothNormal}) {
    glEnableVertexAttribArray(a);
    // The offset relies on these four attributes being numbered from 0 in the order pushed above:
    // attribute 2 starts at 2 * 3 * 4 = 24 bytes.
    glVertexAttribPointer(a, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(static_cast<std::uintptr_t>(a * 3 * sizeof(float))));
  }
  for (GLuint a = kModel0; a <= kTint; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glGenBuffers(1, &e.ebo);
  // The vertex array records the index buffer binding, so this must come before the array is
  // unbound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(std::uint32_t)),
               m.indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  e.count = static_cast<GLsizei>(m.indices.size());
  return {e.vao, e.count};
}

void MeshCache::dropUnused() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.mesh.expired()) {
      release(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void StreamBuffer::upload(const void* data, std::size_t bytes) {
  glBindBuffer(target_, id_);
  // Grows to at least double: from 1000 bytes, a need of 1200 gives 2000 and one of 5000 gives
  // 5000. Both branches ask for new storage, so draws still reading the old data need not be
  // waited for.
  if (bytes > capacity_) {
    capacity_ = std::max(bytes, capacity_ * 2);
    glBufferData(target_, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
  } else {
    glBufferData(target_, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);  // orphan
  }
  glBufferSubData(target_, 0, static_cast<GLsizeiptr>(bytes), data);
}

GlImage::GlImage(Graphics& g, std::string name, int w, int h, bool depth) : RenderImage(g, std::move(name), w, h, depth) {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter needs mipmaps, and this texture has none, so it could not be
  // sampled properly without this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  if (depth) {
    glGenRenderbuffers(1, &depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
  }
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // Framebuffer 0 is left bound, whatever was bound before.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) throw std::runtime_error("cannot make the image " + this->name());
}

GlImage::~GlImage() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (texture_) glDeleteTextures(1, &texture_);
  if (depthStencil_) glDeleteRenderbuffers(1, &depthStencil_);
}

}  // namespace eng::gl
