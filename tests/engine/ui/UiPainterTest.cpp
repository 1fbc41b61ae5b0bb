// The UI as drawn: fonts with Latin and Cyrillic letters, element quads that match where
// buttons are hit (rotations and scales of nested rects), labels by depth, the letterbox.
#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/StringTable.h"
#include "engine/core/Scene.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/UiFonts.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiShapes.h"
#include "engine/ui/UiSystem.h"
#include "support/TestWorld.h"

namespace {
using namespace eng;

// Dear ImGui without a GPU: the font atlas is built in memory.
struct ImGuiFixture : ::testing::Test {
  test::TestWorld world;
  ImGuiContext* context = ImGui::CreateContext();
  std::unique_ptr<UiFonts> fonts;
  ImDrawList* dl = nullptr;
  ScreenMapping map;
  const StringTable noTable;  // texts as they are

  void SetUp() override {
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = {540, 960};
    fonts = std::make_unique<UiFonts>(*io.Fonts, world.log());
    unsigned char* pixels;
    int w, h;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);
    ImGui::NewFrame();
    dl = ImGui::GetBackgroundDrawList();
    map.screenSize = {1080, 1920};
    map.scale = 0.5f;
  }
  void TearDown() override {
    ImGui::EndFrame();
    ImGui::DestroyContext(context);
  }
};

// Every built-in picture draws inside its box, and each is its own (an unknown name draws a rect).
TEST_F(ImGuiFixture, EveryNamedShapeDrawsItsOwnPictureInsideItsBox) {
  auto draw = [&](const char* shape) {
    dl->_ResetForNewFrame();
    dl->PushClipRectFullScreen();
    drawShape(*dl, shape, {200, 100}, IM_COL32_WHITE);
    std::vector<std::pair<float, float>> points;
    for (const ImDrawVert& v : dl->VtxBuffer) points.emplace_back(v.pos.x, v.pos.y);
    return points;
  };
  const auto rect = draw("rect");
  EXPECT_EQ(draw("no such shape"), rect);
  for (const char* shape : shapeNames()) {
    const auto points = draw(shape);
    ASSERT_FALSE(points.empty()) << shape;
    for (auto [x, y] : points) {
      // (anti-aliasing adds a fringe of a pixel or two)
      EXPECT_TRUE(x >= -3 && x <= 203 && y >= -3 && y <= 103) << shape << " draws at " << x << ", " << y;
    }
    if (std::string_view(shape) != "rect") {
      EXPECT_NE(points, rect) << shape << " draws a rect";
    }
  }
}

TEST_F(ImGuiFixture, FontsHaveLatinAndCyrillicLettersAtEverySize) {
  ASSERT_TRUE(fonts->hasCyrillic());
  for (float px : {12.0f, 30.0f, 64.0f, 120.0f})
    for (bool bold : {false, true}) {
      ImFont* f = fonts->pick(px, bold);
      ASSERT_TRUE(f);
      for (ImWchar c : {ImWchar('A'), ImWchar('z'), ImWchar(0x041F), ImWchar(0x0451), ImWchar(0x2014)})
        EXPECT_TRUE(f->FindGlyphNoFallback(c)) << "glyph " << c << " at " << px;
    }
  // Bigger text is drawn from a bigger bake.
  EXPECT_GT(fonts->pick(100, false)->FontSize, fonts->pick(15, false)->FontSize);
}

TEST_F(ImGuiFixture, ElementsAreDrawnWhereTheirButtonsAreHit) {
  world.loadText(R"({"objects": [{"name": "Counter"},
    {"name": "Canvas", "parts": [{"type": "Canvas"}], "children": [
      {"name": "Panel", "position": [0, 0, 0], "parts": [{"type": "UiRect", "anchor": "center", "size": [600, 600]}],
       "children": [
        {"name": "B", "parts": [{"type": "UiRect", "anchor": "center", "pos": [100, 50], "size": [200, 80]},
                                {"type": "Image", "shape": "rect"}, {"type": "Button"}]}]}]}]})");
  world.frame();
  auto* ui = world.scene().system<UiSystem>();
  SceneObject& panel = world.object("Canvas/Panel");
  SceneObject& b = world.object("Canvas/Panel/B");
  struct Case {
    float panelTurn, turn;
    Vec3 scale;
  };
  for (Case k : {Case{0, 0, {1, 1, 1}}, Case{0, 90, {1, 1, 1}}, Case{30, -45, {1.5f, 0.5f, 1}}, Case{180, 10, {0.7f, 0.7f, 1}}}) {
    panel.placement().setLocalEulerAngles({0, 0, k.panelTurn});
    b.placement().setLocalEulerAngles({0, 0, k.turn});
    b.placement().setLocalScale(k.scale);
    ui->layout();
    UiRect& rect = *b.part<UiRect>();
    auto corners = rect.screenCorners();
    // A plain rect is one quad: its four corners are the element's corners on the framebuffer.
    int start = dl->VtxBuffer.Size;
    UiPainter(*fonts).paintElement(rect, nullptr, noTable, *dl, map);
    ASSERT_EQ(dl->VtxBuffer.Size - start, 4);
    for (Vec2 c : corners) {
      Vec2 fb = map.fromScreen(c);
      bool found = false;
      for (int i = start; i < dl->VtxBuffer.Size; ++i)
        found |= std::abs(dl->VtxBuffer[i].pos.x - fb.x) < 0.01f && std::abs(dl->VtxBuffer[i].pos.y - fb.y) < 0.01f;
      EXPECT_TRUE(found) << "turn " << k.turn;
    }
    // Hits inside the drawn quad press the button, hits just outside its edges do not.
    Vec2 centre = (corners[0] + corners[2]) * 0.5f;
    EXPECT_EQ(ui->buttonAt(centre), b.part<Button>()) << "turn " << k.turn;
    for (int e = 0; e < 4; ++e) {
      Vec2 mid = (corners[e] + corners[(e + 1) % 4]) * 0.5f;
      Vec2 out = mid + (mid - centre) * 0.05f;
      Vec2 in = mid - (mid - centre) * 0.05f;
      EXPECT_EQ(ui->buttonAt(out), nullptr) << "edge " << e << " turn " << k.turn;
      EXPECT_EQ(ui->buttonAt(in), b.part<Button>()) << "edge " << e << " turn " << k.turn;
    }
  }
}

TEST_F(ImGuiFixture, LowerGuiDepthsAreDrawnLast) {
  // Each label alone, to know what it draws.
  auto alone = [&](const char* text) {
    Gui one;
    one.label({0, 0, 300, 50}, text);
    int start = dl->VtxBuffer.Size;
    UiPainter(*fonts).paintGui(one, noTable, *dl, map);
    std::vector<ImVec2> v;
    for (int i = start; i < dl->VtxBuffer.Size; ++i) v.push_back(dl->VtxBuffer[i].pos);
    return v;
  };
  auto top = alone("top"), deep = alone("deep");
  Gui gui;
  gui.depth = -1;
  gui.label({0, 0, 300, 50}, "top");
  gui.depth = 5;
  gui.label({0, 0, 300, 50}, "deep");
  int start = dl->VtxBuffer.Size;
  UiPainter(*fonts).paintGui(gui, noTable, *dl, map);
  ASSERT_EQ(static_cast<std::size_t>(dl->VtxBuffer.Size - start), deep.size() + top.size());
  // "deep" first, "top" last (on top), though "top" was asked for first.
  for (std::size_t i = 0; i < top.size(); ++i) {
    ImVec2 p = dl->VtxBuffer[start + static_cast<int>(deep.size() + i)].pos;
    EXPECT_EQ(p.x, top[i].x);
    EXPECT_EQ(p.y, top[i].y);
  }
}

// A picture label fills its rect (GUI space, top-left origin, mapped to the framebuffer) in the
// picture's colour, and goes by depth like text.
TEST_F(ImGuiFixture, PictureLabelsFillTheirRectInTheirColourByDepth) {
  Gui gui;
  gui.depth = 9999;
  gui.label({100, 200, 60, 60}, Picture{"hand", {1, 0.5f, 0, 1}});
  gui.depth = 0;
  gui.label({0, 0, 300, 50}, "over the hand");
  const int start = dl->VtxBuffer.Size;
  UiPainter(*fonts).paintGui(gui, noTable, *dl, map);
  ASSERT_GT(dl->VtxBuffer.Size, start);
  // The hand comes first (deeper), all of it inside its rect at half scale: 50..80 x 100..130.
  // (Anti-aliased edges add fringe vertices of the same colour, transparent.)
  const ImU32 orange = IM_COL32(255, 128, 0, 0), rgb = IM_COL32(255, 255, 255, 0);
  int handVertices = 0;
  for (int i = start; i < dl->VtxBuffer.Size && (dl->VtxBuffer[i].col & rgb) == orange; ++i, ++handVertices) {
    const ImVec2 p = dl->VtxBuffer[i].pos;
    EXPECT_GE(p.x, 50 - 0.5f);
    EXPECT_LE(p.x, 80 + 0.5f);
    EXPECT_GE(p.y, 100 - 0.5f);
    EXPECT_LE(p.y, 130 + 0.5f);
  }
  EXPECT_GT(handVertices, 12);
  EXPECT_LT(handVertices, dl->VtxBuffer.Size - start);  // the text follows
  // A picture without a shape draws nothing.
  Gui none;
  none.label({0, 0, 50, 50}, Picture{});
  const int before = dl->VtxBuffer.Size;
  UiPainter(*fonts).paintGui(none, noTable, *dl, map);
  EXPECT_EQ(dl->VtxBuffer.Size, before);
}

TEST_F(ImGuiFixture, ALabelWithAShadowDrawsItsDarkCopyFirstAndShifted) {
  world.loadText(R"({"objects": [{"name": "Canvas", "parts": [{"type": "Canvas"}], "children": [
    {"name": "Plain", "parts": [{"type": "UiRect", "size": [600, 100]}, {"type": "TextLabel", "text": "Ёж"}]},
    {"name": "Shaded", "parts": [{"type": "UiRect", "size": [600, 100]},
      {"type": "TextLabel", "text": "Ёж", "shadow": "#000000b0", "shadowOffset": [8, -6]}]}]}]})");
  world.frame();
  auto drawn = [&](const char* path) {
    const int start = dl->VtxBuffer.Size;
    UiPainter(*fonts).paintElement(*world.object(path).part<UiRect>(), nullptr, noTable, *dl, map);
    std::vector<ImDrawVert> v(dl->VtxBuffer.begin() + start, dl->VtxBuffer.end());
    return v;
  };
  const auto plain = drawn("Canvas/Plain"), shaded = drawn("Canvas/Shaded");
  ASSERT_FALSE(plain.empty());
  ASSERT_EQ(shaded.size(), plain.size() * 2);
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const ImDrawVert& copy = shaded[i];
    const ImDrawVert& text = shaded[plain.size() + i];
    EXPECT_FLOAT_EQ(text.pos.x, plain[i].pos.x) << "the text where it would be without the copy";
    EXPECT_FLOAT_EQ(copy.pos.x, plain[i].pos.x + 8 * map.scale);
    EXPECT_FLOAT_EQ(copy.pos.y, plain[i].pos.y + 6 * map.scale) << "screen y runs up, the framebuffer's down";
    EXPECT_EQ(copy.col, IM_COL32(0, 0, 0, 0xb0));
  }
}

// The rim: the text eight times round its place in the outline's colour, the outline's width
// away (canvas units, scaled as the text is; ImGui puts letters on whole pixels), then the text
// itself on top.
TEST_F(ImGuiFixture, ALabelWithAnOutlineDrawsItsRimRoundTheTextAndTheTextLast) {
  world.loadText(R"({"objects": [{"name": "Canvas", "parts": [{"type": "Canvas"}], "children": [
    {"name": "Plain", "parts": [{"type": "UiRect", "size": [600, 100]}, {"type": "TextLabel", "text": "Ёж"}]},
    {"name": "Rimmed", "parts": [{"type": "UiRect", "size": [600, 100]},
      {"type": "TextLabel", "text": "Ёж", "outline": "#101010e0", "outlineWidth": 4}]}]}]})");
  world.frame();
  auto drawn = [&](const char* path) {
    const int start = dl->VtxBuffer.Size;
    UiPainter(*fonts).paintElement(*world.object(path).part<UiRect>(), nullptr, noTable, *dl, map);
    return std::vector<ImDrawVert>(dl->VtxBuffer.begin() + start, dl->VtxBuffer.end());
  };
  const auto plain = drawn("Canvas/Plain"), rimmed = drawn("Canvas/Rimmed");
  ASSERT_FALSE(plain.empty());
  ASSERT_EQ(rimmed.size(), plain.size() * 9);
  const float w = 4 * map.scale;
  float reach = 0;
  for (std::size_t copy = 0; copy < 8; ++copy) {
    const ImDrawVert& v = rimmed[copy * plain.size()];
    EXPECT_EQ(v.col, IM_COL32(0x10, 0x10, 0x10, 0xe0));
    const float dx = v.pos.x - plain[0].pos.x, dy = v.pos.y - plain[0].pos.y;
    EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), w, 1) << "copy " << copy << " (letters go to whole pixels)";
    reach = std::max(reach, std::abs(dx));
  }
  EXPECT_NEAR(reach, w, 0.5) << "round the text, left and right";
  for (std::size_t i = 0; i < plain.size(); ++i) {
    EXPECT_FLOAT_EQ(rimmed[8 * plain.size() + i].pos.x, plain[i].pos.x) << "the text last, in its place";
    EXPECT_EQ(rimmed[8 * plain.size() + i].col, plain[i].col);
  }
}

TEST(Letterbox, TheScreenFitsCentredWithBars) {
  Rect r = letterbox({1000, 1000}, {1080, 1920});
  EXPECT_EQ(r.h, 1000);
  EXPECT_EQ(r.w, 563);
  EXPECT_EQ(r.x, 218);
  EXPECT_EQ(r.y, 0);
  Rect wide = letterbox({540, 2000}, {1080, 1920});
  EXPECT_EQ(wide.w, 540);
  EXPECT_EQ(wide.y, 520);
  // A click in the window's top-left corner of the screen is the screen's (0, 1).
  Vec2 n = normalisedScreenPoint({218, 0}, {1000, 1000}, r);
  EXPECT_NEAR(n.x, 0, 1e-6f);
  EXPECT_NEAR(n.y, 1, 1e-6f);
  n = normalisedScreenPoint({218 + 563 / 2.0f, 750}, {1000, 1000}, r);
  EXPECT_NEAR(n.x, 0.5f, 1e-6f);
  EXPECT_NEAR(n.y, 0.25f, 1e-6f);
  // Clicks on the bars stay on the screen's edge.
  EXPECT_EQ(normalisedScreenPoint({5, 500}, {1000, 1000}, r).x, 0);
}


// A label draws what the string table shows for its text, the key's entry: the same as a label
// that held that entry itself.
TEST_F(ImGuiFixture, ALabelDrawsWhatTheTableShowsForItsText) {
  const StringTable ru = StringTable::fromJson({{"PLAY", "ИГРАТЬ"}}, "ru.json", "ru");
  world.loadText(R"({"objects": [{"name": "Canvas", "parts": [{"type": "Canvas"}], "children": [
    {"name": "Key", "parts": [{"type": "UiRect", "size": [600, 100]}, {"type": "TextLabel", "text": "PLAY"}]},
    {"name": "Entry", "parts": [{"type": "UiRect", "size": [600, 100]}, {"type": "TextLabel", "text": "ИГРАТЬ"}]}]}]})");
  world.frame();
  auto drawn = [&](const char* path, const StringTable& table) {
    const int start = dl->VtxBuffer.Size;
    UiPainter(*fonts).paintElement(*world.object(path).part<UiRect>(), nullptr, table, *dl, map);
    std::vector<ImVec2> v;
    for (int i = start; i < dl->VtxBuffer.Size; ++i) v.push_back(dl->VtxBuffer[i].pos);
    return v;
  };
  const auto key = drawn("Canvas/Key", ru), entry = drawn("Canvas/Entry", ru), asItIs = drawn("Canvas/Key", noTable);
  ASSERT_EQ(key.size(), entry.size());
  for (std::size_t i = 0; i < key.size(); ++i) {
    EXPECT_FLOAT_EQ(key[i].x, entry[i].x);
    EXPECT_FLOAT_EQ(key[i].y, entry[i].y);
  }
  EXPECT_NE(asItIs.size(), key.size()) << "without a table the key itself shows";
}

}  // namespace
