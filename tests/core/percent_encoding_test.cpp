// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "PercentEncoding.h"

using namespace zorvex;

// Checks that PercentEncode escapes each byte outside the unreserved set in uppercase hexadecimal,
// and that PercentDecode undoes this exactly once.
TEST(PercentEncoding, KeepsOnlyUnreservedCharacters) {
  EXPECT_EQ(PercentEncode("Az09-._~"), "Az09-._~");
  EXPECT_EQ(PercentEncode("1,5 &=#+%/\xC3\xA9"), "1%2C5%20%26%3D%23%2B%25%2F%C3%A9");
  EXPECT_EQ(PercentEncode(std::string("\0\xFF", 2)), "%00%FF");
}

TEST(PercentEncoding, DecodesEitherCaseAndTakesOtherBytesAsTheyAre) {
  EXPECT_EQ(PercentDecode("%c3%A9+a%20b"), "\xC3\xA9+a b");
  EXPECT_EQ(PercentDecode("%2525"), "%25") << "decoded once";
  // A "%" without two hexadecimal digits after it makes the whole text undecodable.
  for (const char* bad : {"%", "%2", "%G0", "a%0", "%%41"}) {
    EXPECT_EQ(PercentDecode(bad), std::nullopt) << bad;
  }
}
