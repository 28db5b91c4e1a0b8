// SPDX-License-Identifier: MIT
#include "SweepValues.h"

#include <algorithm>
#include <optional>

#include "QuotedText.h"

namespace zorvex::cli {

namespace {

// Two values of at most 10^18 in size differ by at most 2 * 10^18, and a 64-bit signed integer
// holds about 9.2 * 10^18.
constexpr int kMostDigits = 18;  // so that sums and differences stay in 63 bits

// "12.50" is read as digits 1250 with scale 2: trailing zeros are kept here and dropped only when
// Text writes a value.
struct Decimal {
  std::int64_t digits = 0;  // the number times 10^scale
  int scale = 0;
};

// The result fits in 64 bits for exponents up to 18; 10^19 would overflow.
std::int64_t PowerOfTen(int exponent) {
  std::int64_t power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A sign, digits, and after the separator more digits: "-12.5", "3000".
std::optional<Decimal> ReadDecimal(std::string_view text, std::string_view separator) {
  Decimal number;
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int digit_count = 0;
  bool in_fraction = false;
  bool seen_digit = false;
  while (!text.empty()) {
    // Only the first separator is taken. A second one falls through to the digit test and the text
    // is refused.
    if (!in_fraction && text.substr(0, separator.size()) == separator) {
      in_fraction = true;
      text.remove_prefix(separator.size());
      continue;
    }
    if (!IsDigit(text.front())) return std::nullopt;
    seen_digit = true;
    // Leading zeros do not count as digits, so "000.05" has one digit, with digits 5 and scale 2.
    if (digit_count > 0 || text.front() != '0') ++digit_count;
    // Tested before the digit is added, so the multiplication below cannot overflow.
    if (digit_count > kMostDigits) return std::nullopt;
    number.digits = number.digits * 10 + (text.front() - '0');
    if (in_fraction) ++number.scale;
    text.remove_prefix(1);
  }
  // The scale needs its own limit because zeros right after the separator are not counted as
  // digits. A text without a digit, such as "-", is refused, while "5." passes.
  if (number.scale > kMostDigits || !seen_digit) return std::nullopt;
  if (negative) number.digits = -number.digits;
  return number;
}

// `number` in units of 10^-scale, when that fits in kMostDigits digits.
std::optional<std::int64_t> Scaled(const Decimal& number, int scale) {
  const std::int64_t limit = PowerOfTen(kMostDigits);
  std::int64_t digits = number.digits;
  for (int i = number.scale; i < scale; ++i) {
    // Tested before multiplying, so the product stays within 10^18 either way. 1.5 at scale 3 goes
    // from 15 to 150 to 1500.
    if (digits > limit / 10 || digits < -limit / 10) return std::nullopt;
    digits *= 10;
  }
  return digits;
}

std::string Problem(const char* part, std::string_view text, std::string_view separator) {
  return std::string(part) + " " + QuoteText(text) +
         " is not a decimal number of at most 18 digits (decimal separator " +
         QuoteText(separator) + ")";
}

}  // namespace

// Each row is worked out from the first value in whole numbers, so no rounding error builds up
// from row to row. The row must be below Count(), which is what keeps the arithmetic in range.
std::string SweepValues::Text(std::size_t row, std::string_view separator) const {
  std::int64_t value = first_;
  const auto rows = static_cast<std::int64_t>(row);
  if (multiplies_) {
    for (std::int64_t i = 0; i < rows; ++i) value *= step_;
  } else {
    value += rows * step_;
  }
  const bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  // Pads with zeros until one digit stands before the separator: 5 at scale 2 becomes "005", split
  // into "0" and "05" for 0.05.
  if (digits.size() <= static_cast<std::size_t>(scale_)) {
    digits.insert(0, static_cast<std::size_t>(scale_) + 1 - digits.size(), '0');
  }
  std::string whole = digits.substr(0, digits.size() - static_cast<std::size_t>(scale_));
  std::string fraction = digits.substr(whole.size());
  // For a fraction of zeros only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
  // whole fraction goes: 300 at scale 2 is written "3".
  fraction.erase(fraction.find_last_not_of('0') + 1);
  std::string text = negative ? "-" + whole : whole;
  if (!fraction.empty()) text += std::string(separator) + fraction;
  return text;
}

std::variant<SweepValues, std::string> ReadSweepValues(std::string_view from, std::string_view to,
                                                       std::string_view step,
                                                       std::string_view separator) {
  const bool multiplies = !step.empty() && (step.front() == 'x' || step.front() == 'X');
  const std::string_view step_number = multiplies ? step.substr(1) : step;
  const std::optional<Decimal> first = ReadDecimal(from, separator);
  const std::optional<Decimal> last = ReadDecimal(to, separator);
  const std::optional<Decimal> stride = ReadDecimal(step_number, separator);
  if (!first) return Problem("FROM", from, separator);
  if (!last) return Problem("TO", to, separator);
  if (!stride) return Problem("STEP", step, separator);

  SweepValues values;
  values.multiplies_ = multiplies;
  // One common scale makes all values whole numbers: 0.1, 0.3 and 0.05 become 10, 30 and 5 at
  // scale 2. A factor has no part in it, since it must be whole.
  values.scale_ = std::max(first->scale, last->scale);
  if (!multiplies) values.scale_ = std::max(values.scale_, stride->scale);
  const std::string too_fine = "FROM, TO and STEP together need more than 18 digits";
  const auto first_digits = Scaled(*first, values.scale_);
  const auto last_digits = Scaled(*last, values.scale_);
  if (!first_digits || !last_digits) return too_fine;
  values.first_ = *first_digits;
  const std::int64_t span = *last_digits - *first_digits;

  if (multiplies) {
    // ReadDecimal accepts a sign and a fraction, so "x+2" and "x2.0" have to be refused here.
    if (stride->scale != 0 || stride->digits < 2 || step_number.front() == '+') {
      return "STEP " + QuoteText(step) + " is not \"x\" and a whole number from 2";
    }
    // A start of 0 would stay 0 under any factor, and the counting loop below would not end.
    if (values.first_ <= 0) return "FROM " + QuoteText(from) + " is not above 0 (STEP \"xN\")";
    if (span < 0) return "TO " + QuoteText(to) + " is below FROM " + QuoteText(from);
    values.step_ = stride->digits;
    values.count_ = 1;
    // Dividing the limit instead of multiplying the value avoids overflow. From 100 to 1000 by x3
    // the bound is 333: 100 and 300 pass, 900 stops, which makes 3 rows. With a factor of at least
    // 2 there are at most 60 rows, so the row limit needs no test.
    for (std::int64_t value = values.first_; value <= *last_digits / values.step_;
         value *= values.step_) {
      ++values.count_;
    }
    return values;
  }

  const auto step_digits = Scaled(*stride, values.scale_);
  if (!step_digits) return too_fine;
  if (*step_digits == 0) return "STEP " + QuoteText(step) + " is 0";
  // Equal FROM and TO pass with a step of either sign and give one row.
  if ((span > 0 && *step_digits < 0) || (span < 0 && *step_digits > 0)) {
    return "STEP " + QuoteText(step) + " leads away from TO " + QuoteText(to);
  }
  values.step_ = *step_digits;
  // The zero test above guards this division, and the sign test makes the quotient 0 or more. It
  // drops the remainder: 0 to 10 by 3 gives 3 steps, so the rows are 0, 3, 6 and 9.
  const std::int64_t steps = span / values.step_;
  // Rows are one more than steps, so 999999 steps are the most that pass.
  if (static_cast<std::uint64_t>(steps) >= kMostSweepRows) {
    return "it makes " + std::to_string(static_cast<std::uint64_t>(steps) + 1) +
           " rows; a sweep makes at most " + std::to_string(kMostSweepRows);
  }
  values.count_ = static_cast<std::size_t>(steps) + 1;
  return values;
}

}  // namespace zorvex::cli
