#pragma once
// The scene as JSON, for tests, tools and reviewers to see what a player would see without a
// window:
//   {"scene": "FirstLocation", "frame": 240, "realTime": 4, "gameTime": 2.9, "timeScale": 1,
//    "screen": [1080, 1920], "safeRect": [0, 0, 1080, 1920],
//    "objects": [
//      {"path": "HUD/Canvas/LevelText", "name": "LevelText", "tag": "Untagged", "layer": "UI",
//       "activeSelf": true, "activeInHierarchy": true, "position": [540, 1800, 0],
//       "parts": ["UiRect", "TextLabel"], "behaviours": [], "text": "Level #1"}, ...]}
// Objects come depth first in the order of the hierarchy (templates are no part of it); the
// position is the world position (for an interface element, the pivot's screen pixel) and
// "euler" the world rotation as Euler angles in degrees; layers are named as the catalogue names
// them. Then each part adds what it shows (Part::addToDump), in the order of the object's parts;
// the first part to name a key has it. A renderer adds "color", the colour it draws in
// ("#rrggbbaa": its look's colour tinted by the renderer's). Interface parts add what they show:
// "text" (TextLabel), "fill" (FillImage's fill amount), "slider" (SliderBar's value), "stick"
// (Joystick: {"held", "axis": [x, y]}) and "button" ({"interactable": ..., "pressable": ...}:
// pressable is whether a tap on its middle now would press it), and where they are: an active
// element's "screenRect" [x, y, w, h] (pixels from the bottom-left, the upright rect round it)
// and "drawOrder" (later ones are drawn over it), a picture's "color", a text's "fontPx" (the
// height it is drawn at), "textRect" (where its letters go), "brokenWord" (true when a word too
// wide for its rect is broken between letters), "textColor", "outline" and "bold",
// a canvas's "canvas" ({"sortOrder", "followsParent"}). The head gives the screen's size and its safe area
// ("safeRect", the rect clear of a notch and a home bar).
#include <ostream>

#include <nlohmann/json.hpp>

namespace eng {

class Catalogue;
class Scene;
class SceneObject;

// One object, without its children.
nlohmann::ordered_json dumpObject(const SceneObject& object, const Catalogue* catalogue = nullptr);
// The whole scene. Without a catalogue layers are written as numbers.
nlohmann::ordered_json dumpScene(const Scene& scene, const Catalogue* catalogue = nullptr);
// Writes a dump as one JSON document with each of its objects on a line of its own, so that the
// file reads and greps well.
void writeDump(std::ostream& out, const nlohmann::ordered_json& dump);

}  // namespace eng
