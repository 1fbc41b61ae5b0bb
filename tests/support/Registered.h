#pragma once
// Checks that behaviour classes are registered with exactly these fields (in order) and
// operations: scenes, buttons and delayed calls reach them by these names.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/content/Registry.h"

namespace test {

struct Registered {
  const char* cls;
  std::vector<std::string> fields;
  std::vector<std::string> operations;
};

inline void expectRegistered(const eng::Registry& r, std::span<const Registered> table) {
  for (const Registered& row : table) {
    const eng::BehaviourClass* c = r.find(row.cls);
    ASSERT_NE(c, nullptr) << row.cls;
    std::vector<std::string> fields, ops;
    for (auto& f : c->fields) fields.emplace_back(f.name);
    for (auto& o : c->operations) ops.emplace_back(o.name);
    EXPECT_EQ(fields, row.fields) << row.cls;
    EXPECT_EQ(ops, row.operations) << row.cls;
  }
}

}  // namespace test
