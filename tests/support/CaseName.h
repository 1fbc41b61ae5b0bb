#pragma once
// Names for the cases of a table test: the row's `name` with everything but letters and digits
// made an underscore, so a failure names the case in words.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace test {

template <class Row>
std::string caseName(const ::testing::TestParamInfo<Row>& row) {
  std::string n;
  for (const char* p = row.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return n;
}

}  // namespace test
