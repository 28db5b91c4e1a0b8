// SPDX-License-Identifier: MIT
// Typed text quoted in messages: it stays on its line, cannot pass for the
// message's own text, and stays short.
#include <gtest/gtest.h>

#include <string>

#include "QuotedText.h"

using namespace zorvex;

namespace {

struct QuoteCase {
  std::string text;
  std::string quoted;
};

TEST(QuoteText, EscapesWhatCouldBreakOrForgeTheMessage) {
  const QuoteCase cases[] = {
      {"abc", R"("abc")"},
      {"", R"("")"},
      {"12\n34", R"("12\n34")"},
      {"a\tb\rc", R"("a\tb\rc")"},
      {std::string("a\0b", 3), R"("a\x00b")"},
      {"\x1B[31mred", R"("\x1B[31mred")"},
      {"\x7F", R"("\x7F")"},
      {R"(say "hi" \n)", R"("say \"hi\" \\n")"},
      // UTF-8 stays as it is, the decimal separators of other locales too.
      {"300,5 \xC3\xA9 4\xD9\xAB"
       "5 \xE2\x80\xA6",
       "\"300,5 \xC3\xA9 4\xD9\xAB"
       "5 \xE2\x80\xA6\""},
      // Bytes that are not UTF-8: lone, cut short, overlong, surrogate, too large.
      {"\xFF", R"("\xFF")"},
      {"1\xE2\x80", R"("1\xE2\x80")"},
      {"\xC0\xAF", R"("\xC0\xAF")"},
      {"\xED\xA0\x80", R"("\xED\xA0\x80")"},
      {"\xF4\x90\x80\x80", R"("\xF4\x90\x80\x80")"},
      // Controls beyond ASCII, line separators, and what reorders text.
      {"\xC2\x85", R"("\u0085")"},
      {"a\xE2\x80\xA8z", R"("a\u2028z")"},
      {"1\xE2\x80\xAE"
       "0",
       R"("1\u202E0")"},
  };
  for (const QuoteCase& c : cases) EXPECT_EQ(QuoteText(c.text), c.quoted) << c.quoted;
}

TEST(QuoteText, ShortensLongTextsInTheMiddleAndSaysTheirLength) {
  const std::string sixty(60, '7');
  EXPECT_EQ(QuoteText(sixty), "\"" + sixty + "\"");
  EXPECT_EQ(QuoteText(sixty + "8"), "\"" + std::string(30, '7') + "\xE2\x80\xA6" +
                                        std::string(28, '7') + "8\" (61 characters)");
  EXPECT_EQ(QuoteText("1" + std::string(9998, '9') + "2"),
            "\"1" + std::string(29, '9') + "\xE2\x80\xA6" + std::string(28, '9') +
                "2\" (10000 characters)");
  // Counted and cut in characters, never inside one.
  std::string accents;
  for (int i = 0; i < 100; ++i) accents += "\xC3\xA9";
  EXPECT_EQ(QuoteText(accents), "\"" + accents.substr(0, 60) + "\xE2\x80\xA6" +
                                    accents.substr(0, 58) + "\" (100 characters)");
}

// Whatever the bytes, the quote holds no control character and no byte
// that is not UTF-8: nothing can start a line or a terminal sequence.
TEST(QuoteText, LeavesNoControlCharacterWhateverTheBytes) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string quoted = QuoteText(std::string(1, static_cast<char>(byte)) + "x");
    for (const char c : quoted) {
      const auto code = static_cast<unsigned char>(c);
      EXPECT_TRUE(code >= 0x20 && code != 0x7F && code < 0x80) << byte << ": " << quoted;
    }
  }
}

}  // namespace
