#include "platform/gl/GlUi.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <stdexcept>

#include "engine/ui/UiFonts.h"
#include "engine/ui/UiSystem.h"
#include "platform/gl/GlApi.h"

namespace eng::gl {

UiLayer::UiLayer(Log& log) {
  IMGUI_CHECKVERSION();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
  fonts_ = std::make_unique<UiFonts>(*io.Fonts, log);
  painter_ = std::make_unique<UiPainter>(*fonts_);
  if (!ImGui_ImplOpenGL3_Init(kGlslVersion)) throw std::runtime_error("Dear ImGui cannot draw with this OpenGL");
}

UiLayer::~UiLayer() {
  ImGui::SetCurrentContext(context_);
  ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext(context_);
}

void UiLayer::buildFonts() {
  ImGui::SetCurrentContext(context_);
  ImGui::GetIO().Fonts->Build();
}

void UiLayer::createDeviceObjects() {
  ImGui::SetCurrentContext(context_);
  if (!deviceReady_) deviceReady_ = ImGui_ImplOpenGL3_CreateDeviceObjects();
}

void UiLayer::draw(const UiSystem* ui, const Input& input, const Gui& gui, const StringTable& strings, int fbW, int fbH,
                   const ScreenMapping& map) {
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {static_cast<float>(fbW), static_cast<float>(fbH)};
  io.DisplayFramebufferScale = {1, 1};
  io.DeltaTime = 1.0f / 60.0f;
  ImGui_ImplOpenGL3_NewFrame();  // makes the device objects when no warm-up has
  deviceReady_ = true;
  ImGui::NewFrame();
  ImDrawList& dl = *ImGui::GetBackgroundDrawList();
  // Shapes are drawn at the origin and moved into place afterwards, so nothing may be clipped
  // while they are drawn; the finished commands are clipped to the screen.
  const int firstCommand = dl.CmdBuffer.Size - 1;
  dl.PushClipRect({-1e6f, -1e6f}, {1e6f, 1e6f}, false);
  if (ui) painter_->paintCanvases(*ui, input, dl, map);
  painter_->paintGui(gui, strings, dl, map);
  dl.PopClipRect();
  ImVec4 clip{map.topLeft.x, map.topLeft.y, map.topLeft.x + map.screenSize.x * map.scale,
              map.topLeft.y + map.screenSize.y * map.scale};
  for (int i = std::max(firstCommand, 0); i < dl.CmdBuffer.Size; ++i) dl.CmdBuffer[i].ClipRect = clip;
  ImGui::Render();
  ImDrawData* data = ImGui::GetDrawData();
  drawCalls_ = 0;
  for (int i = 0; i < data->CmdListsCount; ++i)
    for (const ImDrawCmd& c : data->CmdLists[i]->CmdBuffer)
      if (c.ElemCount > 0) ++drawCalls_;
  ImGui_ImplOpenGL3_RenderDrawData(data);
}

}  // namespace eng::gl
