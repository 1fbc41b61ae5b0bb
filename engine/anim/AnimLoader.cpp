// The scene-file form of an AnimController:
//   { "type": "AnimController",
//     "parameters": { "walk": false, "speed": 0, "away": "trigger" },
//     "clips": { "Swing": { "length": 1,
//                           "tracks": [ { "path": "Arm", "euler": [[0, 0,0,0], [0.5, 80,0,0], [1, 0,0,0]],
//                                         "position": [[t, x,y,z], ...], "scale": [[t, x,y,z], ...] } ],
//                           "events": [ { "time": 0.5, "op": "Hit" } ] } },
//     "states": [ { "name": "Idle" }, { "name": "Attack", "clip": "Swing", "loop": true, "speed": 1 } ],
//     "initial": "Idle",
//     "transitions": [ { "from": "Idle", "to": "Attack", "when": [ { "bool": "attack", "is": true } ] },
//                      { "from": "any", "to": "Idle", "when": [ { "trigger": "away" } ] },
//                      { "from": "Jump", "to": "Idle", "exitTime": 1 } ] }
// A prefab override without "states", "initial" or "transitions" keeps the machine: its
// "parameters" change first values, its "clips" replace the clips of those names or add new ones.
// Conditions: {"bool": p, "is": b}, {"float": p, "greater": x}, {"float": p, "less": x},
// {"trigger": p}; they name declared parameters of their kind.
#include <algorithm>
#include <memory>

#include "engine/anim/AnimController.h"
#include "engine/anim/AnimSetup.h"
#include "engine/anim/AnimSystem.h"
#include "engine/anim/Attach.h"
#include "engine/anim/PoseLock.h"
#include "engine/content/Registry.h"

namespace eng {
namespace {

// Takes strings only: a number is an error and is not converted. Like the other readers here, it
// counts on fail() not returning.
std::string str(const json& j, const LoadContext& c) {
  if (!j.is_string()) c.fail("a string");
  return j.get<std::string>();
}

// Goes through the codec for float fields, so numbers in a graph are read by the same rules as a
// part's plain fields.
float num(const json& j, const LoadContext& c) {
  float v = 0;
  FieldCodec<float>::load(v, j, c);
  return v;
}

// Every track moves an object that is there: a misspelt child is a content error, not a
// warning in the middle of play.
void checkTrackPaths(const AnimController& p, const AnimGraph& g, const LoadContext& c) {
  // Covers every clip of the graph, including those kept from before an override. The context is
  // built up step by step so the error points at the exact entry, such as clips, Swing, tracks, 0,
  // path.
  for (const AnimClip& clip : g.clips)
    for (std::size_t i = 0; i < clip.tracks.size(); ++i)
      if (!p.object().placement().find(clip.tracks[i].path))
        c.at("clips").at(clip.name).at("tracks").at(i).at("path").fail(
            "a path to an object under \"" + p.object().path() + "\" (\"" + clip.tracks[i].path + "\" names none)");
}

// The JSON type of the value decides the kind: false declares a bool, 0 a float. It writes into
// the graph it is given, so a name already there gets a new first value and names not mentioned
// keep theirs.
void readParameters(AnimGraph& g, const json& j, const LoadContext& c) {
  if (!j.is_object()) c.fail("an object of parameters: name -> false/true, a number or \"trigger\"");
  for (auto& [name, v] : j.items()) {
    if (v.is_boolean()) g.bools[name] = v.get<bool>();
    else if (v.is_number()) g.floats[name] = num(v, c.at(name));
    else if (v.is_string() && v.get<std::string>() == "trigger") {
      // An override may declare a trigger again, so the name is added only if it is new.
      if (std::find(g.triggers.begin(), g.triggers.end(), name) == g.triggers.end()) g.triggers.push_back(name);
    }
    else c.at(name).fail("false/true (a bool), a number (a float) or \"trigger\"");
  }
}

// Returns at least one key, with times that never go down. Sampling depends on both, since it
// reads the first and last key unchecked and searches by time.
std::vector<AnimKey> readKeys(const json& j, const LoadContext& c) {
  if (!j.is_array() || j.empty()) c.fail("a list of keys [time, x, y, z]");
  std::vector<AnimKey> keys;
  for (std::size_t i = 0; i < j.size(); ++i) {
    const json& k = j[i];
    const LoadContext kc = c.at(i);
    if (!k.is_array() || k.size() != 4) kc.fail("a key [time, x, y, z]");
    float v[4];
    for (std::size_t n = 0; n < 4; ++n) v[n] = num(k[n], kc.at(n));
    // Equal times are allowed and make a jump: 0.5 after 0.5 passes, 0.2 after 0.5 fails.
    if (v[0] < 0 || (!keys.empty() && v[0] < keys.back().time)) kc.at(0).fail("a time not before the key before it");
    keys.push_back({v[0], {v[1], v[2], v[3]}});
  }
  return keys;
}

// Every key of a clip is optional. While reading, the latest key or event time is tracked in last,
// to serve as the length when none is given.
AnimClip readClip(const std::string& name, const json& j, const LoadContext& c) {
  expectKeys(j, c, {"length", "tracks", "events"});
  AnimClip clip;
  clip.name = name;
  float last = 0;
  if (auto it = j.find("tracks"); it != j.end()) {
    const LoadContext tc = c.at("tracks");
    if (!it->is_array()) tc.fail("a list of tracks");
    for (std::size_t i = 0; i < it->size(); ++i) {
      const json& t = (*it)[i];
      const LoadContext ic = tc.at(i);
      expectKeys(t, ic, {"path", "position", "euler", "scale"});
      AnimTrack track;
      if (auto p = t.find("path"); p != t.end()) track.path = str(*p, ic.at("path"));
      if (auto p = t.find("position"); p != t.end()) track.position = readKeys(*p, ic.at("position"));
      if (auto p = t.find("euler"); p != t.end()) track.euler = readKeys(*p, ic.at("euler"));
      // Done here because the finished graph is shared as const, and turnAt relies on these
      // rotations. It does nothing for a track without Euler keys.
      track.turnsFromKeys();
      if (auto p = t.find("scale"); p != t.end()) track.scale = readKeys(*p, ic.at("scale"));
      for (auto* keys : {&track.position, &track.euler, &track.scale})
        if (!keys->empty()) last = std::max(last, keys->back().time);
      clip.tracks.push_back(std::move(track));
    }
  }
  if (auto it = j.find("events"); it != j.end()) {
    const LoadContext ec = c.at("events");
    if (!it->is_array()) ec.fail("a list of events");
    for (std::size_t i = 0; i < it->size(); ++i) {
      const LoadContext ic = ec.at(i);
      expectKeys((*it)[i], ic, {"time", "op"});
      // Both keys are checked first because operator[] on a const json must not be given a key
      // that is absent.
      if (!(*it)[i].contains("time") || !(*it)[i].contains("op")) ic.fail("an event with \"time\" and \"op\"");
      AnimEvent e{num((*it)[i]["time"], ic.at("time")), str((*it)[i]["op"], ic.at("op"))};
      if (e.time < 0) ic.at("time").fail("a time of 0 or more");
      last = std::max(last, e.time);
      clip.events.push_back(std::move(e));
    }
    // The stable sort lets events at the same time keep their file order, which is also the order
    // they fire in.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
  }
  // With keys up to 1 and an event at 0.5 the length is 1. A stated length wins: 1.5 would hold
  // the last pose for half a second before a loop starts over.
  clip.length = last;
  if (auto it = j.find("length"); it != j.end()) {
    clip.length = num(*it, c.at("length"));
    if (clip.length < 0) c.at("length").fail("a length of 0 or more");
  }
  return clip;
}

// Returns the first match. The -1 for no match is also what a state without a clip and an
// any-state transition store, so callers must check it before keeping the result as an index.
template <class T>
int indexByName(const std::vector<T>& list, const std::string& name) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].name == name) return static_cast<int>(i);
  return -1;
}

// The first of "bool", "float" and "trigger" that is present picks the kind. The name is looked up
// in g, so the parameters must have been read before any transition.
AnimCondition readCondition(const AnimGraph& g, const json& j, const LoadContext& c) {
  AnimCondition cond;
  if (!j.is_object()) c.fail("a condition");
  if (j.contains("bool")) {
    expectKeys(j, c, {"bool", "is"});
    cond.kind = AnimCondition::Kind::BoolIs;
    cond.parameter = str(j["bool"], c.at("bool"));
    // A misspelt name would otherwise go unnoticed in play, because an unknown bool simply reads
    // as false.
    if (!g.bools.count(cond.parameter)) c.at("bool").fail("a bool parameter of this animator");
    if (!j.contains("is") || !j["is"].is_boolean()) c.fail("\"is\": true or false");
    cond.flag = j["is"].get<bool>();
  } else if (j.contains("float")) {
    expectKeys(j, c, {"float", "greater", "less"});
    cond.parameter = str(j["float"], c.at("float"));
    if (!g.floats.count(cond.parameter)) c.at("float").fail("a float parameter of this animator");
    // The two sides are equal when both keys are given or neither is, so exactly one gets through.
    if (j.contains("greater") == j.contains("less")) c.fail("one of \"greater\" and \"less\"");
    cond.kind = j.contains("greater") ? AnimCondition::Kind::FloatGreater : AnimCondition::Kind::FloatLess;
    cond.value = j.contains("greater") ? num(j["greater"], c.at("greater")) : num(j["less"], c.at("less"));
  } else if (j.contains("trigger")) {
    expectKeys(j, c, {"trigger"});
    cond.kind = AnimCondition::Kind::Trigger;
    cond.parameter = str(j["trigger"], c.at("trigger"));
    if (std::find(g.triggers.begin(), g.triggers.end(), cond.parameter) == g.triggers.end())
      c.at("trigger").fail("a trigger parameter of this animator");
  } else {
    c.fail("a condition: {\"bool\": p, \"is\": b}, {\"float\": p, \"greater\"/\"less\": x} or {\"trigger\": p}");
  }
  return cond;
}

// Parameters merge into those declared before (a prefab override may change first values); the
// clips, states and transitions are given whole or kept whole.
std::shared_ptr<AnimGraph> readGraph(const AnimGraph* before, const json& j, const LoadContext& c) {
  // Any one of these three keys means the machine is given anew; "clips" or "parameters" alone do
  // not.
  const bool machine = j.contains("states") || j.contains("initial") || j.contains("transitions");
  auto g = std::make_shared<AnimGraph>();
  // Without states, initial or transitions the machine stays; clips given alone replace the
  // machine's clips of the same names (a variant that walks differently) or add new ones.
  if (before && !machine) {
    *g = *before;
    // The graph is a copy by now, so changes here do not reach animators that still share the
    // earlier one.
    if (auto it = j.find("parameters"); it != j.end()) readParameters(*g, *it, c.at("parameters"));
    if (auto it = j.find("clips"); it != j.end()) {
      if (!it->is_object()) c.at("clips").fail("an object of clips by name");
      for (auto& [name, clip] : it->items()) {
        AnimClip read = readClip(name, clip, c.at("clips").at(name));
        // States refer to clips by index. A replaced clip keeps its place and a new one goes at
        // the end, so the indices in the kept states stay right: a state playing clip 1 plays
        // whatever now stands at 1.
        const int at = indexByName(g->clips, name);
        if (at >= 0) g->clips[static_cast<std::size_t>(at)] = std::move(read);
        else g->clips.push_back(std::move(read));
      }
    }
    return g;
  }
  // A new machine inherits the parameters only. Clips are not carried over, so an override that
  // gives states must also give the clips they name.
  if (before && machine) {
    g->bools = before->bools;
    g->floats = before->floats;
    g->triggers = before->triggers;
  }
  // From here on the order matters: states look up clips, the initial state and the transitions
  // look up states, and conditions look up parameters.
  if (auto it = j.find("parameters"); it != j.end()) readParameters(*g, *it, c.at("parameters"));
  if (auto it = j.find("clips"); it != j.end()) {
    if (!it->is_object()) c.at("clips").fail("an object of clips by name");
    for (auto& [name, clip] : it->items()) g->clips.push_back(readClip(name, clip, c.at("clips").at(name)));
  }
  if (auto it = j.find("states"); it != j.end()) {
    const LoadContext sc = c.at("states");
    if (!it->is_array()) sc.fail("a list of states");
    for (std::size_t i = 0; i < it->size(); ++i) {
      const json& s = (*it)[i];
      const LoadContext ic = sc.at(i);
      expectKeys(s, ic, {"name", "clip", "loop", "speed"});
      AnimState st;
      if (!s.contains("name")) ic.fail("a state with a \"name\"");
      st.name = str(s["name"], ic.at("name"));
      // "any" is reserved for transitions, and a repeated name could never be reached, since
      // lookups stop at the first match.
      if (st.name == "any" || indexByName(g->states, st.name) >= 0) ic.at("name").fail("a new state name (not \"any\")");
      if (auto p = s.find("clip"); p != s.end()) {
        // A state that names no clip keeps -1 and moves nothing, while a name that is not found is
        // an error and does not fall back to that.
        st.clip = indexByName(g->clips, str(*p, ic.at("clip")));
        if (st.clip < 0) ic.at("clip").fail("a clip of this animator");
      }
      if (auto p = s.find("loop"); p != s.end()) {
        if (!p->is_boolean()) ic.at("loop").fail("true or false");
        st.loop = p->get<bool>();
      }
      if (auto p = s.find("speed"); p != s.end()) st.speed = num(*p, ic.at("speed"));
      g->states.push_back(std::move(st));
    }
  }
  // Without this key initial stays 0, the first state in the list.
  if (auto it = j.find("initial"); it != j.end()) {
    g->initial = indexByName(g->states, str(*it, c.at("initial")));
    if (g->initial < 0) c.at("initial").fail("a state of this animator");
  }
  if (auto it = j.find("transitions"); it != j.end()) {
    const LoadContext tc = c.at("transitions");
    if (!it->is_array()) tc.fail("a list of transitions");
    for (std::size_t i = 0; i < it->size(); ++i) {
      const json& t = (*it)[i];
      const LoadContext ic = tc.at(i);
      expectKeys(t, ic, {"from", "to", "when", "exitTime"});
      if (!t.contains("from") || !t.contains("to")) ic.fail("a transition with \"from\" and \"to\"");
      AnimTransition tr;
      const std::string from = str(t["from"], ic.at("from"));
      // -1 stands for "any", but a failed lookup gives -1 too. The next check tells them apart by
      // the name; otherwise a misspelt state would make a transition that applies everywhere.
      tr.from = from == "any" ? -1 : indexByName(g->states, from);
      if (from != "any" && tr.from < 0) ic.at("from").fail("a state of this animator or \"any\"");
      tr.to = indexByName(g->states, str(t["to"], ic.at("to")));
      if (tr.to < 0) ic.at("to").fail("a state of this animator");
      if (auto w = t.find("when"); w != t.end()) {
        if (!w->is_array()) ic.at("when").fail("a list of conditions");
        for (std::size_t k = 0; k < w->size(); ++k) tr.when.push_back(readCondition(*g, (*w)[k], ic.at("when").at(k)));
      }
      // A share of the clip, not seconds: 0.5 on a clip of 2 seconds lets the transition through
      // from 1 second on.
      if (auto e = t.find("exitTime"); e != t.end()) tr.exitTime = num(*e, ic.at("exitTime"));
      // An empty list of conditions counts as fulfilled, so such a transition would be taken at
      // the first chance.
      if (tr.when.empty() && !tr.exitTime) ic.fail("a transition with conditions (\"when\") or an \"exitTime\"");
      // File order is kept, and it is also the priority: of several transitions that apply in the
      // same pass, the first one wins.
      g->transitions.push_back(std::move(tr));
    }
  }
  return g;
}

// The graph written back in the scene file's form, key by key (dumps and descriptions).
json keysJson(const std::vector<AnimKey>& keys) {
  // Each key becomes [time, x, y, z], the form readKeys takes, so 80 degrees about x at 0.5 s is
  // [0.5, 80, 0, 0].
  json out = json::array();
  for (auto& k : keys) out.push_back({k.time, k.value.x, k.value.y, k.value.z});
  return out;
}

// Writes the first values declared in the graph, not what the game has since set on a controller.
// Triggers have no value and are written as the word "trigger".
json parametersJson(const AnimGraph& g) {
  json out = json::object();
  for (auto& [n, v] : g.bools) out[n] = v;
  for (auto& [n, v] : g.floats) out[n] = v;
  for (auto& n : g.triggers) out[n] = "trigger";
  return out;
}

// The length is written even where it was worked out from the keys, and events come out sorted by
// time, so the result can differ in form from the file while describing the same clip.
json clipsJson(const AnimGraph& g) {
  json out = json::object();
  for (auto& c : g.clips) {
    json tracks = json::array();
    for (auto& t : c.tracks) {
      json tj = {{"path", t.path}};
      if (!t.position.empty()) tj["position"] = keysJson(t.position);
      if (!t.euler.empty()) tj["euler"] = keysJson(t.euler);
      if (!t.scale.empty()) tj["scale"] = keysJson(t.scale);
      tracks.push_back(std::move(tj));
    }
    json events = json::array();
    for (auto& e : c.events) events.push_back({{"time", e.time}, {"op", e.op}});
    out[c.name] = {{"length", c.length}, {"tracks", std::move(tracks)}, {"events", std::move(events)}};
  }
  return out;
}

json statesJson(const AnimGraph& g) {
  json out = json::array();
  for (auto& s : g.states) {
    json sj = {{"name", s.name}, {"loop", s.loop}, {"speed", s.speed}};
    // The key is left out for a state without a clip, because readGraph accepts only the name of
    // an existing clip there.
    if (s.clip >= 0) sj["clip"] = g.clips[static_cast<std::size_t>(s.clip)].name;
    out.push_back(std::move(sj));
  }
  return out;
}

json transitionsJson(const AnimGraph& g) {
  json out = json::array();
  // Turns an index back into a name, with -1 as "any". Both ends of a transition go through it,
  // but only from can be -1 in a graph that was read here.
  auto stateName = [&](int i) { return i < 0 ? std::string("any") : g.states[static_cast<std::size_t>(i)].name; };
  for (auto& t : g.transitions) {
    json when = json::array();
    for (auto& c : t.when) switch (c.kind) {
        case AnimCondition::Kind::BoolIs: when.push_back({{"bool", c.parameter}, {"is", c.flag}}); break;
        case AnimCondition::Kind::FloatGreater: when.push_back({{"float", c.parameter}, {"greater", c.value}}); break;
        case AnimCondition::Kind::FloatLess: when.push_back({{"float", c.parameter}, {"less", c.value}}); break;
        case AnimCondition::Kind::Trigger: when.push_back({{"trigger", c.parameter}}); break;
      }
    json tj = {{"from", stateName(t.from)}, {"to", stateName(t.to)}, {"when", std::move(when)}};
    // Written only if set: an exitTime of 0 is a value of its own and differs from having none.
    if (t.exitTime) tj["exitTime"] = *t.exitTime;
    out.push_back(std::move(tj));
  }
  return out;
}

// A key of the machine: read with the others in `finish`, dumped from the graph.
auto graphKey(json (*write)(const AnimGraph&)) {
  // Wraps one of the writers above for the registry. A controller that has no graph yet is written
  // as null.
  return [write](const AnimController& p) { return p.graph() ? write(*p.graph()) : json(nullptr); };
}

}  // namespace

void registerAnimParts(Registry& r) {
  // The machine's keys are read together (a prefab override of only "parameters" keeps the
  // machine), so each key only says it is one and `finish` reads the graph.
  auto key = [](AnimController&, const json&, const LoadContext&) {};
  // The keys are registered one by one so that each has its description and its own dump, though
  // none of them stores anything when read.
  r.addPart<AnimController>()
      .custom("parameters", "name -> bool, number or \"trigger\"", key, graphKey(parametersJson))
      .custom("clips", "clips by name", key, graphKey(clipsJson))
      .custom("states", "list of states", key, graphKey(statesJson))
      .custom("initial", "state name", key,
              [](const AnimController& p) {
                const AnimGraph* g = p.graph();
                // A graph without states still has initial 0, so the range is checked before
                // indexing and null is written.
                return g && g->initial >= 0 && static_cast<std::size_t>(g->initial) < g->states.size()
                           ? json(g->states[static_cast<std::size_t>(g->initial)].name)
                           : json(nullptr);
              })
      .custom("transitions", "list of transitions", key, graphKey(transitionsJson))
      .finish([](AnimController& p, const json& j, const LoadContext& c) {
        // Every walker of a wave reads the same machine: one graph serves them all; each checks
        // that its own children are there.
        auto graph = c.once<AnimGraph>(j, p.graph(), [&] { return readGraph(p.graph(), j, c); });
        // Runs for each controller, outside the shared read, and before setGraph, so a bad path
        // stops the load while the controller still has its earlier graph. Where the JSON gives no
        // clips this is skipped, and a missing object only brings the warning in target().
        if (j.contains("clips")) checkTrackPaths(p, *graph, c);
        // Sets the declared first values and enters the initial state, so an override also starts
        // the machine afresh.
        p.setGraph(std::move(graph));
      });
  // {"type": "PoseLock", "height": 0.05, "euler": [0, 0, 0]}
  r.addPart<PoseLock>()
      .field("height", &PoseLock::height)
      .hint("the world height it holds; null leaves it free")
      .field("euler", &PoseLock::euler)
      .hint("the world rotation it holds; null leaves it free");
  // {"type": "Attach", "targets": ["Boy/Arm/Hand", "Girl/Arm/Hand"]}
  r.addPart<Attach>().field("targets", &Attach::targets).hint("it sits on the first of these that is active");
}

}  // namespace eng
