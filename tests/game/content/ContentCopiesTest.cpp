// The content says each thing once: no identical subtree of more than 40 JSON values stands in two
// files of content/, or twice in one. What two places share is a prefab, a variant or a scene-wide
// value; a copy found is named by its files and the JSON pointer of each place, so the one who wrote
// it knows what to turn into a prefab. Every file is read as the catalogue reads it (JSON with
// comments); two subtrees are the same when they are equal as JSON (an object's keys in any order).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// A subtree of more values than this, written twice, is a copy.
constexpr std::size_t kMostValues = 40;

struct Document {
  std::string file;  // its path under the content folder, as the copies name it
  json root;
};

struct Place {
  std::string file;
  std::string pointer;
  std::string text() const { return file + "#" + pointer; }
};

struct Copy {
  std::size_t values = 0;    // how many JSON values one place holds
  std::vector<Place> places;  // two or more, in file order
};

// Copies the composition cannot share yet. An animator override that gives a machine of its own
// (states, initial, transitions) gives its clips whole, and the bandit's machine has no punch: so
// bandit.json writes out the idle and run clips its animator shares with the chaser's.
const std::set<std::string, std::less<>> kCannotShare = {
    "prefabs/bandit.json#/parts/3/clips/idle", "prefabs/chaser.json#/parts/3/clips/idle",
    "prefabs/bandit.json#/parts/3/clips/run", "prefabs/chaser.json#/parts/3/clips/run"};

void combine(std::size_t& seed, std::size_t h) { seed ^= h + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); }

std::string escaped(std::string_view key) {
  std::string out;
  for (char c : key) {
    if (c == '~') out.append("~0");
    else if (c == '/') out.append("~1");
    else out.push_back(c);
  }
  return out;
}

// Finds every subtree of more than `most` values that stands in two places or more, each copy once:
// a copy inside a larger one is only named where it also stands outside it.
class CopyFinder {
 public:
  explicit CopyFinder(std::size_t most) : most_(most) {}

  std::vector<Copy> find(const std::vector<Document>& docs) {
    for (std::size_t d = 0; d < docs.size(); ++d) {
      std::string pointer;
      visit(docs[d].root, d, pointer);
    }
    std::unordered_map<std::size_t, std::vector<std::size_t>> byHash;
    for (std::size_t i = 0; i < subtrees_.size(); ++i) byHash[subtrees_[i].hash].push_back(i);

    std::vector<std::vector<std::size_t>> groups;
    for (auto& [hash, members] : byHash) {
      std::vector<bool> taken(members.size());
      for (std::size_t a = 0; a < members.size(); ++a) {
        if (taken[a]) continue;
        std::vector<std::size_t> group{members[a]};
        for (std::size_t b = a + 1; b < members.size(); ++b)
          if (!taken[b] && *subtrees_[members[b]].value == *subtrees_[members[a]].value) {
            taken[b] = true;
            group.push_back(members[b]);
          }
        if (group.size() > 1) groups.push_back(std::move(group));
      }
    }

    std::unordered_set<std::string> copied;
    for (auto& group : groups)
      for (std::size_t i : group) copied.insert(key(docs, i));
    const auto insideACopy = [&](std::size_t i) {
      const std::string& p = subtrees_[i].pointer;
      for (std::size_t at = p.rfind('/'); at != std::string::npos && at > 0; at = p.rfind('/', at - 1))
        if (copied.count(docs[subtrees_[i].doc].file + "#" + p.substr(0, at))) return true;
      return copied.count(docs[subtrees_[i].doc].file + "#") > 0 && !p.empty();
    };

    std::vector<Copy> copies;
    for (auto& group : groups) {
      if (std::all_of(group.begin(), group.end(), insideACopy)) continue;
      Copy c;
      c.values = subtrees_[group.front()].values;
      for (std::size_t i : group) c.places.push_back({docs[subtrees_[i].doc].file, subtrees_[i].pointer});
      std::sort(c.places.begin(), c.places.end(),
                [](const Place& x, const Place& y) { return x.text() < y.text(); });
      copies.push_back(std::move(c));
    }
    std::sort(copies.begin(), copies.end(),
              [](const Copy& x, const Copy& y) { return x.places.front().text() < y.places.front().text(); });
    return copies;
  }

 private:
  struct Subtree {
    std::size_t hash;
    std::size_t values;
    const json* value;
    std::size_t doc;
    std::string pointer;
  };

  struct Seen {
    std::size_t hash;
    std::size_t values;
  };

  // The subtree's hash and count of values; those above the limit are kept with their pointer.
  Seen visit(const json& j, std::size_t doc, std::string& pointer) {
    Seen s{static_cast<std::size_t>(j.type()), 1};
    const auto child = [&](const std::string& step, const json& value) {
      const std::size_t mark = pointer.size();
      pointer.push_back('/');
      pointer.append(step);
      const Seen c = visit(value, doc, pointer);
      pointer.resize(mark);
      combine(s.hash, std::hash<std::string>{}(step));
      combine(s.hash, c.hash);
      s.values += c.values;
    };
    if (j.is_object()) {
      for (auto& [k, v] : j.items()) child(escaped(k), v);
    } else if (j.is_array()) {
      for (std::size_t i = 0; i < j.size(); ++i) child(std::to_string(i), j[i]);
    } else if (j.is_number()) {
      combine(s.hash, std::hash<double>{}(j.get<double>()));  // 1 and 1.0 are the same value
    } else {
      combine(s.hash, std::hash<std::string>{}(j.dump()));
    }
    if (s.values > most_) subtrees_.push_back({s.hash, s.values, &j, doc, pointer});
    return s;
  }

  std::string key(const std::vector<Document>& docs, std::size_t i) const {
    return docs[subtrees_[i].doc].file + "#" + subtrees_[i].pointer;
  }

  std::size_t most_;
  std::vector<Subtree> subtrees_;
};

// Every .json file under `root`, parsed, by its path under it (in path order).
std::vector<Document> readFolder(const fs::path& root) {
  std::vector<Document> docs;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    docs.push_back({entry.path().lexically_relative(root).generic_string(),
                    json::parse(text.str(), nullptr, true, /*ignore_comments=*/true)});
  }
  std::sort(docs.begin(), docs.end(), [](const Document& a, const Document& b) { return a.file < b.file; });
  return docs;
}

std::string describe(const std::vector<Copy>& copies) {
  std::string out;
  for (const Copy& c : copies) {
    out.append(std::to_string(c.values)).append(" values written ").append(std::to_string(c.places.size()));
    out.append(" times:");
    for (const Place& p : c.places) out.append(" ").append(p.text());
    out.append("\n");
  }
  return out;
}

bool cannotShare(const Copy& c) {
  return std::all_of(c.places.begin(), c.places.end(), [](const Place& p) { return kCannotShare.count(p.text()) > 0; });
}

TEST(ContentCopies, NoSubtreeOfMoreThanFortyValuesIsWrittenTwice) {
  std::vector<Copy> copies = CopyFinder(kMostValues).find(readFolder(CD_CONTENT_DIR));
  copies.erase(std::remove_if(copies.begin(), copies.end(), cannotShare), copies.end());
  EXPECT_TRUE(copies.empty()) << "content/ writes these twice; make them a prefab, a variant or a setAll:\n"
                              << describe(copies);
}

TEST(ContentCopies, WhatTheCompositionCannotShareIsStillACopy) {
  // Once the format can share them, the list goes: a place listed that is no copy any more fails.
  std::set<std::string> found;
  for (const Copy& c : CopyFinder(kMostValues).find(readFolder(CD_CONTENT_DIR)))
    for (const Place& p : c.places) found.insert(p.text());
  for (const std::string& place : kCannotShare) EXPECT_TRUE(found.count(place)) << place << " is no copy any more";
}

// A figure's limb of the kind the content is made of: its name, its pieces (six values each: the
// piece, its name, its parts, the part, its type and colour) and `extra` numbers; 3 + 6 pieces + extra
// values in all.
json limb(int pieces, const std::string& colour = "#2d2d38", int extra = 0) {
  json children = json::array();
  for (int i = 0; i < pieces; ++i)
    children.push_back({{"name", std::string("Piece").append(std::to_string(i))},
                        {"parts", {{{"type", "MeshRenderer"}, {"color", colour}}}}});
  json o = {{"name", "Arm"}, {"children", children}};
  for (int i = 0; i < extra; ++i) o[std::string("k").append(std::to_string(i))] = i;
  return o;
}

struct PlantedCase {
  const char* what;
  std::vector<Document> docs;
  std::vector<std::vector<std::string>> expected;  // each copy's places, "file#pointer"
};

class PlantedCopies : public ::testing::TestWithParam<int> {};

std::vector<PlantedCase> plantedCases() {
  const json big = limb(7), other = limb(7, "#e23b3b"), forty = limb(6, "#2d2d38", 1), fortyOne = limb(6, "#2d2d38", 2);
  const json post = {{"name", "Post"}};
  return {
      {"the same limb in two files",
       {{"prefabs/a.json", {{"name", "A"}, {"children", {post, big}}}}, {"scenes/b.json", {{"objects", {big}}}}},
       {{"prefabs/a.json#/children/1", "scenes/b.json#/objects/0"}}},
      {"the same limb twice in one file",
       {{"prefabs/a.json", {{"name", "A"}, {"children", {big, big}}}}},
       {{"prefabs/a.json#/children/0", "prefabs/a.json#/children/1"}}},
      {"a limb in another colour is no copy",
       {{"prefabs/a.json", {{"children", {post, big}}}}, {"prefabs/b.json", {{"children", {other}}}}},
       {}},
      {"a copy of forty values passes",
       {{"prefabs/a.json", {{"children", {post, forty}}}}, {"prefabs/b.json", {{"parts", {forty}}}}},
       {}},
      {"a copy of forty-one values does not",
       {{"prefabs/a.json", {{"children", {post, fortyOne}}}}, {"prefabs/b.json", {{"parts", {fortyOne}}}}},
       {{"prefabs/a.json#/children/1", "prefabs/b.json#/parts/0"}}},
      {"a copy inside a larger copy is named once, at the larger",
       {{"prefabs/a.json", {{"name", "A"}, {"children", {big, big}}}},
        {"prefabs/b.json", {{"name", "A"}, {"children", {big, big}}}}},
       {{"prefabs/a.json#", "prefabs/b.json#"}}},
      {"the inner copy is named too where it also stands alone",
       {{"prefabs/a.json", {{"name", "A"}, {"children", {big, post}}}},
        {"prefabs/b.json", {{"name", "A"}, {"children", {big, post}}}},
        {"prefabs/c.json", {{"parts", {post, big}}}}},
       {{"prefabs/a.json#", "prefabs/b.json#"},
        {"prefabs/a.json#/children/0", "prefabs/b.json#/children/0", "prefabs/c.json#/parts/1"}}},
  };
}

TEST_P(PlantedCopies, AreFoundWithTheirFilesAndPointers) {
  const PlantedCase c = plantedCases()[static_cast<std::size_t>(GetParam())];
  SCOPED_TRACE(c.what);
  std::vector<std::vector<std::string>> found;
  for (const Copy& copy : CopyFinder(kMostValues).find(c.docs)) {
    found.emplace_back();
    for (const Place& p : copy.places) found.back().push_back(p.text());
  }
  EXPECT_EQ(found, c.expected);
}

INSTANTIATE_TEST_SUITE_P(ContentCopies, PlantedCopies, ::testing::Range(0, static_cast<int>(plantedCases().size())));

TEST(ContentCopies, FindsACopyPlantedInAFolderOfContent) {
  // Files as the content writes them: comments above the object, folders below the root.
  const fs::path root = fs::path(::testing::TempDir()) / "content-copies";
  fs::remove_all(root);
  fs::create_directories(root / "prefabs");
  fs::create_directories(root / "scenes");
  const json arm = limb(7);
  std::ofstream(root / "prefabs" / "guardian.json") << "// A guardian.\n" << json{{"children", {arm}}}.dump(2) << "\n";
  std::ofstream(root / "scenes" / "yard.json") << "// The yard.\n{\"objects\": [{\"name\": \"Post\"}, " << arm.dump()
                                                << "]}\n";
  std::ofstream(root / "scenes" / "notes.txt") << "not content";
  const std::vector<Copy> copies = CopyFinder(kMostValues).find(readFolder(root));
  ASSERT_EQ(copies.size(), 1u) << describe(copies);
  EXPECT_EQ(copies[0].values, 45u);
  ASSERT_EQ(copies[0].places.size(), 2u);
  EXPECT_EQ(copies[0].places[0].text(), "prefabs/guardian.json#/children/0");
  EXPECT_EQ(copies[0].places[1].text(), "scenes/yard.json#/objects/1");
  fs::remove_all(root);
}

}  // namespace
