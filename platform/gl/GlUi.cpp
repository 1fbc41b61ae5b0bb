/*
 * Turns canvases and labels into Dear ImGui triangles and draws them on the default framebuffer.
 * draw creates the GL objects if they are missing, opens an ImGui frame, lets the painter fill the
 * background draw list, replaces the clip rectangles and passes the result to render. The trial
 * triangle at creation and the real drawing share setUiState and pointVertices, so both use the
 * same state and vertex layout. The GL objects need a current GL context, for their deletion too.
 */
#include "platform/gl/GlUi.h"

#include <imgui.h>

#include <algorithm>
#include <cstdint>

#include "engine/ui/UiFonts.h"
#include "engine/ui/UiSystem.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/GlShaders.h"

namespace eng::gl {
namespace {
constexpr GLenum kIndexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;

// ImDrawVert: position and atlas coordinates as floats, the colour as four bytes; `first` is the
// vertex a command's indices count from.
void pointVertices(std::size_t first) {
  // Attribute pointers take a byte offset into the buffer bound to GL_ARRAY_BUFFER at the time of
  // the call, so vertices_ and vao_ must be bound first. With ImGui's default 20-byte vertex,
  // first = 100 gives a base of 2000.
  const std::size_t base = first * sizeof(ImDrawVert);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                        reinterpret_cast<void*>(base + offsetof(ImDrawVert, pos)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                        reinterpret_cast<void*>(base + offsetof(ImDrawVert, uv)));
  // GL_TRUE scales the bytes from 0..255 to the 0..1 the shader expects.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                        reinterpret_cast<void*>(base + offsetof(ImDrawVert, col)));
}

// Blended over the picture, no depth, stencil or culling, cut to the command's clip rectangle.
void setUiState(const Program& program, int fbW, int fbH) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, fbW, fbH);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // Alpha has its own factors so that an opaque target stays opaque: half-transparent paint gives
  // 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  program.use();
  glActiveTexture(GL_TEXTURE0);
}
}  // namespace

UiLayer::UiLayer(Log& log) {
  IMGUI_CHECKVERSION();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  // Null names keep ImGui from reading or writing its settings and log files.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
  io.BackendRendererName = "castledrop";
  // Lets ImGui put more than 65535 vertices in a list with 16-bit indices, by giving commands a
  // VtxOffset, which render must then honour.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  fonts_ = std::make_unique<UiFonts>(*io.Fonts, log);
  painter_ = std::make_unique<UiPainter>(*fonts_);
}

UiLayer::~UiLayer() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vertices_) glDeleteBuffers(1, &vertices_);
  if (indices_) glDeleteBuffers(1, &indices_);
  if (atlas_) glDeleteTextures(1, &atlas_);
  ImGui::DestroyContext(context_);
}

void UiLayer::buildFonts() {
  ImGui::SetCurrentContext(context_);
  ImGui::GetIO().Fonts->Build();
}

void UiLayer::createDeviceObjects() {
  // program_ doubles as the mark that everything below exists, so a repeated call does nothing.
  if (program_) return;
  ImGui::SetCurrentContext(context_);
  ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
  // One byte a texel (the glyphs' coverage): a quarter of what RGBA would upload.
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  fonts.GetTexDataAsAlpha8(&pixels, &w, &h);
  glGenTextures(1, &atlas_);
  glBindTexture(GL_TEXTURE_2D, atlas_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The rows are tightly packed. Under the default alignment of 4, an atlas 510 texels wide would
  // be read as rows of 512 bytes and come out skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
  // ImGui hands this id back in its draw commands, where render turns it into a texture name
  // again.
  fonts.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(atlas_)));
  fonts.ClearTexData();  // the atlas lives on the GPU now

  const ShaderSource src = shaderSource("Ui");
  program_ = std::make_unique<Program>("Ui", src.vertex, src.fragment);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &indices_);
  // The vertex array records the index buffer binding and the attribute pointers, so it must be
  // bound before them.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  for (GLuint a : {0u, 1u, 2u}) glEnableVertexAttribArray(a);
  pointVertices(0);

  // One triangle with the UI's state, into the bottom-left pixel: the driver finishes the program.
  const ImDrawVert corner[3] = {{{0, 0}, {0, 0}, 0}, {{4, 0}, {0, 0}, 0}, {{0, 4}, {0, 0}, 0}};
  const ImDrawIdx order[3] = {0, 1, 2};
  glBufferData(GL_ARRAY_BUFFER, sizeof corner, corner, GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof order, order, GL_STREAM_DRAW);
  setUiState(*program_, 1, 1);
  // At this size the corners (4, 0) and (0, 4) land at 7 and -7 in clip space, so the triangle
  // covers the whole pixel. Its colour has zero alpha, so blending leaves the pixel unchanged.
  program_->set("u_size", Vec2{1, 1});
  program_->set("u_mainTex", 0);
  glBindTexture(GL_TEXTURE_2D, atlas_);
  glScissor(0, 0, 1, 1);
  glDrawElements(GL_TRIANGLES, 3, kIndexType, nullptr);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

void UiLayer::draw(const UiSystem* ui, const Input& input, const Gui& gui, const StringTable& strings, int fbW, int fbH,
                   const ScreenMapping& map) {
  ImGui::SetCurrentContext(context_);
  if (!program_) {
    buildFonts();
    createDeviceObjects();
  }
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {static_cast<float>(fbW), static_cast<float>(fbH)};
  io.DisplayFramebufferScale = {1, 1};
  io.DeltaTime = 1.0f / 60.0f;
  ImGui::NewFrame();
  ImDrawList& dl = *ImGui::GetBackgroundDrawList();
  // Shapes are drawn at the origin and moved into place afterwards, so nothing may be clipped
  // while they are drawn; the finished commands are clipped to the screen.
  const int firstCommand = dl.CmdBuffer.Size - 1;
  dl.PushClipRect({-1e6f, -1e6f}, {1e6f, 1e6f}, false);
  if (ui) painter_->paintCanvases(*ui, input, dl, map);
  painter_->paintGui(gui, strings, dl, map);
  dl.PopClipRect();
  // Left, top, right, bottom in framebuffer pixels: a 1280 by 720 screen at scale 1.5 with its
  // corner at (100, 0) ends at (2020, 1080).
  ImVec4 clip{map.topLeft.x, map.topLeft.y, map.topLeft.x + map.screenSize.x * map.scale,
              map.topLeft.y + map.screenSize.y * map.scale};
  for (int i = std::max(firstCommand, 0); i < dl.CmdBuffer.Size; ++i) dl.CmdBuffer[i].ClipRect = clip;
  ImGui::Render();
  render(fbW, fbH);
}

void UiLayer::render(int fbW, int fbH) {
  const ImDrawData* data = ImGui::GetDrawData();
  // Reset before the early return, so a skipped frame reports no draw calls.
  drawCalls_ = 0;
  if (!data || fbW <= 0 || fbH <= 0) return;
  setUiState(*program_, fbW, fbH);
  program_->set("u_size", Vec2{static_cast<float>(fbW), static_cast<float>(fbH)});
  program_->set("u_mainTex", 0);
  glBindVertexArray(vao_);
  // Unlike the index buffer, this binding is not part of the vertex array and has to be made
  // again.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList& list = *data->CmdLists[n];
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.VtxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawVert)),
                 list.VtxBuffer.Data, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.IdxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawIdx)),
                 list.IdxBuffer.Data, GL_STREAM_DRAW);
    // Matches no real offset, so the first command drawn from a list sets the pointers afresh; the
    // previous list may have left them elsewhere.
    unsigned pointedAt = ~0u;
    for (const ImDrawCmd& c : list.CmdBuffer) {
      if (c.ElemCount == 0 || c.UserCallback) continue;
      // The clip rectangle from the top-left to a scissor box from the bottom-left.
      const float x0 = std::max(c.ClipRect.x - data->DisplayPos.x, 0.0f);
      const float y0 = std::max(c.ClipRect.y - data->DisplayPos.y, 0.0f);
      const float x1 = std::min(c.ClipRect.z - data->DisplayPos.x, static_cast<float>(fbW));
      const float y1 = std::min(c.ClipRect.w - data->DisplayPos.y, static_cast<float>(fbH));
      if (x1 <= x0 || y1 <= y0) continue;
      // With a height of 1080, a clip from y 100 to 400 becomes a box starting at 680, 300 high.
      glScissor(static_cast<int>(x0), static_cast<int>(static_cast<float>(fbH) - y1), static_cast<int>(x1 - x0),
                static_cast<int>(y1 - y0));
      // glDrawElements has no base vertex, so the offset is applied by moving the attribute
      // pointers.
      if (c.VtxOffset != pointedAt) {
        pointVertices(c.VtxOffset);
        pointedAt = c.VtxOffset;
      }
      glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<std::intptr_t>(c.GetTexID())));
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.ElemCount), kIndexType,
                     reinterpret_cast<void*>(static_cast<std::uintptr_t>(c.IdxOffset) * sizeof(ImDrawIdx)));
      ++drawCalls_;
    }
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  // Left on, the last command's box would also cut later draws and clears.
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace eng::gl
