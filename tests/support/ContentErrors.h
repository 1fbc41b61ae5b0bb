#pragma once
// Checks that a scene text is refused with a content error naming the file "Broken", the JSON
// pointer `path` and, in what was expected, `expected`.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentError.h"
#include "support/TestWorld.h"

namespace test {

inline void expectContentError(TestWorld& w, const std::string& text, const std::string& path,
                               const std::string& expected) {
  try {
    w.loadText(text, "Broken");
    ADD_FAILURE() << "no error";
  } catch (const eng::ContentError& e) {
    EXPECT_EQ(e.file(), "Broken");
    EXPECT_EQ(e.jsonPath(), path) << e.what();
    EXPECT_NE(e.expected().find(expected), std::string::npos) << e.what();
  }
}

}  // namespace test
