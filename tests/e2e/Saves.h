#pragma once
// Saves for end-to-end runs: one as the game writes it, holding the floats a test starts from,
// or edited with SQL through SQLite as a person with the sqlite3 tool would.
#include <string>
#include <utility>
#include <vector>

#include "e2e/Run.h"

namespace e2e {

using Floats = std::vector<std::pair<std::string, float>>;

// Makes dir/<name>.sqlite3 with the game (a run of no frames) and stores these floats in it.
std::string saveWith(const TempDir& dir, const std::string& name, const Floats& keys);
// Stores these floats in an existing save (between two runs).
void putFloats(const std::string& save, const Floats& keys);
// A save at this wave (0: a fresh one) with the three introductions not yet seen.
std::string saveAtWave(const TempDir& dir, const std::string& name, float wave);
// Runs SQL statements on a save file; SQLite's error text, empty when all went well.
std::string editSave(const std::string& save, const std::string& sql);

}  // namespace e2e
