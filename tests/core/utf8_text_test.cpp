// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "Utf8Text.h"
#include "case_name.h"

using namespace zorvex;
using namespace zorvex::testing;

namespace {

// One byte string and the verdict IsUtf8 must give. CaseName reads the member called name, and
// gtest needs those names to be unique.
struct Utf8Case {
  std::string name;
  std::string bytes;
  bool valid;
};

class Utf8Table : public ::testing::TestWithParam<Utf8Case> {};

// The scalar limit is tested from both sides: F4 8F BF BF is U+10FFFF, F4 90 80 80 the value after
// it. "\xC3" and "a" are separate literals because a hex escape would swallow the "a".
const Utf8Case kUtf8Cases[] = {
    {"Empty", "", true},
    {"Ascii", "1000.5", true},
    {"TwoThreeAndFourBytes", "\xC3\xA9\xD9\xAB\xE2\x80\xA6\xF0\x9F\x98\x80", true},
    {"LargestScalarValue", "\xF4\x8F\xBF\xBF", true},
    {"LoneContinuation", "\x80", false},
    {"OverlongSlash", "\xC0\xAF", false},
    {"OverlongThreeBytes", "\xE0\x80\xAF", false},
    {"Surrogate", "\xED\xA0\x80", false},
    {"BeyondU10FFFF", "\xF4\x90\x80\x80", false},
    {"CutShort", "a\xE2\x80", false},
    {"LeadWithoutContinuation",
     "\xC3"
     "a",
     false},
    {"ByteFF", "\xFF", false},
};

TEST_P(Utf8Table, Validity) { EXPECT_EQ(IsUtf8(GetParam().bytes), GetParam().valid); }

INSTANTIATE_TEST_SUITE_P(, Utf8Table, ::testing::ValuesIn(kUtf8Cases), CaseName());

}  // namespace
