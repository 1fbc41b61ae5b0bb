// The layout check on screens made up for it: a clean one holds, and each planted fault (one a
// case) is named, with nothing else.
#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/LayoutCheck.h"

namespace {
using nlohmann::json;

// A 1000 x 2000 screen at 2 pixels a CSS pixel (a finger 88 px, the smallest text 25 px): a dark
// panel with a caption and two buttons with their captions, and a title over the world with a rim.
json screen() {
  auto element = [](const char* path, std::vector<double> rect, int order) {
    return json{{"path", path}, {"activeInHierarchy", true}, {"screenRect", rect}, {"drawOrder", order}};
  };
  auto text = [&](const char* path, std::vector<double> rect, int order, const char* what, double px,
                  std::vector<double> letters) {
    json t = element(path, rect, order);
    t["text"] = what;
    t["fontPx"] = px;
    t["textRect"] = letters;
    t["textColor"] = "#ffffffff";
    return t;
  };
  json panel = element("Hud/Panel", {100, 300, 800, 1200}, 1);
  panel["color"] = "#101020ff";
  json ok = element("Hud/Panel/Ok", {200, 400, 250, 150}, 3);
  ok["color"] = "#1a5c30ff";
  ok["button"] = {{"interactable", true}, {"pressable", true}};
  json no = element("Hud/Panel/No", {550, 400, 250, 150}, 5);
  no["color"] = "#1a5c30ff";
  no["button"] = {{"interactable", true}, {"pressable", true}};
  json title = text("Hud/Title", {100, 1700, 800, 200}, 7, "TITLE", 80, {300, 1760, 400, 80});
  title["outline"] = "#000000e0";
  return {{"screen", {1000, 2000}},
          {"safeRect", {0, 0, 1000, 2000}},
          {"objects",
           {{{"path", "Hud"}, {"activeInHierarchy", true}, {"canvas", {{"sortOrder", 0}, {"followsParent", false}}}},
            panel,
            text("Hud/Panel/Caption", {150, 1000, 700, 100}, 2, "A caption", 40, {300, 1020, 400, 46}),
            ok,
            text("Hud/Panel/Ok/Text", {200, 400, 250, 150}, 4, "OK", 50, {290, 450, 70, 50}),
            no,
            text("Hud/Panel/No/Text", {550, 400, 250, 150}, 6, "NO", 50, {640, 450, 70, 50}),
            title}}};
}

json& at(json& dump, const std::string& path) {
  for (json& o : dump["objects"])
    if (o["path"] == path) return o;
  throw std::runtime_error("no " + path);
}

struct Planted {
  const char* name;
  void (*plant)(json&);
  const char* named;  // what the one fault says
};

const Planted kPlanted[] = {
    {"off the screen", [](json& d) { at(d, "Hud/Panel/No")["screenRect"] = {900, 400, 250, 150}; }, "is not wholly on"},
    {"under the notch", [](json& d) { d["safeRect"] = {0, 0, 1000, 1800}; }, "is cut by the edge"},
    {"too small to touch", [](json& d) { at(d, "Hud/Panel/No")["screenRect"] = {550, 400, 250, 80}; }, "smaller than a finger"},
    {"buttons overlap", [](json& d) { at(d, "Hud/Panel/No")["screenRect"] = {420, 400, 250, 150}; }, "overlap"},
    {"text too small", [](json& d) { at(d, "Hud/Panel/Caption")["fontPx"] = 20; }, "px high, under 25"},
    {"text over a button",
     [](json& d) {
       json& caption = at(d, "Hud/Panel/Caption");
       caption["textRect"] = {300, 500, 100, 46};
       caption["drawOrder"] = 8;  // drawn over it
     },
     "overlaps the button"},
    {"texts overlap",
     [](json& d) {
       json& caption = at(d, "Hud/Panel/Caption");
       caption["textRect"] = {320, 1780, 400, 46};
       caption["outline"] = "#000000ff";
     },
     "overlap"},
    {"a broken word", [](json& d) { at(d, "Hud/Panel/Caption")["brokenWord"] = true; }, "breaks a word"},
    {"low contrast on its plate", [](json& d) { at(d, "Hud/Panel")["color"] = "#b0b0b0ff"; }, "of contrast"},
    {"no rim over the world", [](json& d) { at(d, "Hud/Title").erase("outline"); }, "of contrast"},
};

TEST(LayoutCheck, ACleanScreenHolds) { EXPECT_EQ(e2e::layoutFaults(screen(), 2), std::vector<std::string>{}); }

class PlantedFaults : public ::testing::TestWithParam<Planted> {};

TEST_P(PlantedFaults, AreNamedOneByOne) {
  json dump = screen();
  GetParam().plant(dump);
  const auto faults = e2e::layoutFaults(dump, 2);
  ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
  EXPECT_NE(faults[0].find(GetParam().named), std::string::npos) << faults[0];
}

std::string plantedName(const ::testing::TestParamInfo<Planted>& info) {
  std::string n;
  for (const char* p = info.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(Layouts, PlantedFaults, ::testing::ValuesIn(kPlanted), plantedName);

// What a shade covers is not read: a panel drawn over a text at 85 % opacity or more hides it; a
// lighter dim does not.
TEST(LayoutCheck, ATextUnderAShadeIsLeftOut) {
  json dump = screen();
  json shade{{"path", "Hud/Shade"}, {"activeInHierarchy", true}, {"screenRect", {0, 900, 1000, 200}},
             {"drawOrder", 2}, {"color", "#000000e0"}};
  dump["objects"].push_back(shade);
  at(dump, "Hud/Panel/Caption")["fontPx"] = 10;  // too small, were it seen: the shade, drawn after it, covers it
  at(dump, "Hud/Shade")["drawOrder"] = 3;
  EXPECT_EQ(e2e::layoutFaults(dump, 2), std::vector<std::string>{});
  at(dump, "Hud/Shade")["color"] = "#000000a8";
  EXPECT_EQ(e2e::layoutFaults(dump, 2).size(), 1u) << "the small text shows through a light dim";
}

TEST(LayoutCheck, ContrastIsWcags) {
  EXPECT_NEAR(e2e::contrastRatio("#ffffff", "#000000"), 21, 1e-9);
  EXPECT_NEAR(e2e::contrastRatio("#777777", "#ffffff"), 4.48, 0.01);
  EXPECT_NEAR(e2e::contrastRatio("#2f8f4eff", "#ffffffff"), 4.07, 0.01);
}

}  // namespace
