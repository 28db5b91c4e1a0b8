// SPDX-License-Identifier: MIT
// The values a sweep steps through: exact decimal texts, and the mistakes
// refused before a row is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SweepValues.h"
#include "case_name.h"

namespace {

using zorvex::cli::ReadSweepValues;
using zorvex::cli::SweepValues;

// The count stands apart from the texts because a long sweep lists just its first few values and
// its last.
struct StepCase {
  const char* name;
  const char* from;
  const char* to;
  const char* step;
  const char* separator;
  std::vector<std::string> texts;  // all of them, or the first ones and the last
  std::size_t count;
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

class SweepSteps : public ::testing::TestWithParam<StepCase> {};

// Compares rows from the start for all but the last listed text, and the sweep's final row for
// that one: four texts for 30 rows check rows 0, 1, 2 and 29. A case needs at least one text.
TEST_P(SweepSteps, GivesEveryValueAsAnExactText) {
  const StepCase& c = GetParam();
  const auto read = ReadSweepValues(c.from, c.to, c.step, c.separator);
  // The result holds either the values or the problem as a string. The std::get after << runs only
  // when the assertion fails, when the string is the one held.
  ASSERT_TRUE(std::holds_alternative<SweepValues>(read)) << std::get<std::string>(read);
  const SweepValues& values = std::get<SweepValues>(read);
  // This has to stop the test on a mismatch: with a count of 0, Count() - 1 below would wrap round
  // to a huge row.
  ASSERT_EQ(values.Count(), c.count);
  std::vector<std::string> texts;
  for (std::size_t row = 0; row + 1 < c.texts.size(); ++row) {
    texts.push_back(values.Text(row, c.separator));
  }
  texts.push_back(values.Text(values.Count() - 1, c.separator));
  EXPECT_EQ(texts, c.texts);
}

// In binary doubles 0.1 + 0.1 + 0.1 is slightly above 0.3, which would lose the last row, and 18
// digits are more than a double holds. TO is a bound and need not be hit: 0.9 + 0.3 passes 1, and
// 500 times 10 passes 600. The sign of STEP does not matter when FROM equals TO. Trailing zeros
// are dropped, so 0,75 + 0,25 is written 1.
const StepCase kStepCases[] = {
    {"Rpm", "100", "3000", "100", ".", {"100", "200", "300", "3000"}, 30},
    {"TenthsNeverDrift", "0.1", "0.3", "0.1", ".", {"0.1", "0.2", "0.3"}, 3},
    {"ThirdsStopBeforeTo", "0", "1", "0.3", ".", {"0", "0.3", "0.6", "0.9"}, 4},
    {"Downwards", "3", "-1", "-1.5", ".", {"3", "1.5", "0"}, 3},
    {"CommaSeparator", "0,5", "1,5", "0,25", ",", {"0,5", "0,75", "1", "1,5"}, 5},
    {"OneRowWhenFromIsTo", "7", "7", "-2", ".", {"7"}, 1},
    {"PowersOfTwo", "1", "64", "x2", ".", {"1", "2", "4", "8", "16", "32", "64"}, 7},
    {"TimesTenFromAFraction", "0.5", "600", "x10", ".", {"0.5", "5", "50", "500"}, 4},
    {"TheMostRows", "1", "1000000", "1", ".", {"1", "2", "1000000"}, 1000000},
    {"EighteenDigits",
     "999999999999999990",
     "999999999999999999",
     "9",
     ".",
     {"999999999999999990", "999999999999999999"},
     2},
};

INSTANTIATE_TEST_SUITE_P(, SweepSteps, ::testing::ValuesIn(kStepCases),
                         zorvex::testing::CaseName());

struct RefusedCase {
  const char* name;
  const char* from;
  const char* to;
  const char* step;
  std::string problem;
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class SweepRefusal : public ::testing::TestWithParam<RefusedCase> {};

// The whole message is compared, since it is what the command line shows after "--sweep: ".
TEST_P(SweepRefusal, SaysWhatIsWrong) {
  const RefusedCase& c = GetParam();
  const auto read = ReadSweepValues(c.from, c.to, c.step, ".");
  ASSERT_TRUE(std::holds_alternative<std::string>(read));
  EXPECT_EQ(std::get<std::string>(read), c.problem);
}

// Must stay above the table: both are built at run time in the order they are defined, and the
// table's messages append this text.
const std::string kNotDecimal =
    " is not a decimal number of at most 18 digits (decimal separator \".\")";

// The digit limit holds for each text and for the three on one common scale: 100000000000000000
// has 18 digits, and a STEP of 0.05 adds two decimals to make 20. The row count is worked out
// before it is refused, so the largest spans must not overflow it: -900000000000000000 to
// 900000000000000000 by 1 is 1800000000000000001 rows, still within 64 signed bits. NineteenDigits
// steps in the right direction, so its length is the one mistake.
const RefusedCase kRefusedCases[] = {
    {"StepZero", "1", "10", "0", "STEP \"0\" is 0"},
    {"StepZeroAsAFraction", "1", "10", "0.000", "STEP \"0.000\" is 0"},
    {"WrongSign", "1", "10", "-1", "STEP \"-1\" leads away from TO \"10\""},
    {"WrongSignDownwards", "10", "1", "1", "STEP \"1\" leads away from TO \"1\""},
    {"NaN", "1", "10", "nan", "STEP \"nan\"" + kNotDecimal},
    {"Infinity", "1", "inf", "1", "TO \"inf\"" + kNotDecimal},
    {"Exponent", "1e3", "10", "1", "FROM \"1e3\"" + kNotDecimal},
    {"Empty", "", "10", "1", "FROM \"\"" + kNotDecimal},
    {"SignAlone", "-", "10", "1", "FROM \"-\"" + kNotDecimal},
    {"OtherSeparator", "1,5", "10", "1", "FROM \"1,5\"" + kNotDecimal},
    {"TwoSeparators", "1.5.0", "10", "1", "FROM \"1.5.0\"" + kNotDecimal},
    {"NineteenDigits", "1234567890123456789", "1", "-1",
     "FROM \"1234567890123456789\"" + kNotDecimal},
    {"TooFineTogether", "100000000000000000", "100000000000000001", "0.05",
     "FROM, TO and STEP together need more than 18 digits"},
    {"StepTooFine", "0", "10", "0.000000000000000001",
     "FROM, TO and STEP together need more than 18 digits"},
    {"TooManyRows", "0", "1000000", "1", "it makes 1000001 rows; a sweep makes at most 1000000"},
    {"FarTooManyRows", "-900000000000000000", "900000000000000000", "1",
     "it makes 1800000000000000001 rows; a sweep makes at most 1000000"},
    {"FactorOne", "1", "64", "x1", "STEP \"x1\" is not \"x\" and a whole number from 2"},
    {"FactorAFraction", "1", "64", "x2.5", "STEP \"x2.5\" is not \"x\" and a whole number from 2"},
    {"FactorFromZero", "0", "64", "x2", "FROM \"0\" is not above 0 (STEP \"xN\")"},
    {"FactorDownwards", "64", "1", "x2", "TO \"1\" is below FROM \"64\""},
};

INSTANTIATE_TEST_SUITE_P(, SweepRefusal, ::testing::ValuesIn(kRefusedCases),
                         zorvex::testing::CaseName());

}  // namespace
