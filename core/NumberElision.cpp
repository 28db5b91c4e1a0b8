// SPDX-License-Identifier: MIT
#include "NumberElision.h"

#include <algorithm>
#include <optional>

#include "RealParse.h"

namespace zorvex {
namespace {

// A number text as a field writes it: no blanks around it, digits before
// any separator, and an exponent, if any, of one to six digits. The parts
// are views into the text (a paste may be long: nothing is copied).
std::optional<RealTextParts> Split(std::string_view text, std::string_view separator) {
  const std::optional<RealTextParts> parts = ScanRealText(text, separator);
  if (!parts || parts->number.size() != text.size() || parts->integer_digits.empty()) {
    return std::nullopt;
  }
  const std::size_t exponent_digits = parts->exponent_digits.size();
  if (parts->has_exponent && (exponent_digits == 0 || exponent_digits > 6)) return std::nullopt;
  return parts;
}

std::string ExponentText(long long exponent) { return "E" + std::to_string(exponent); }

// The significant digits: the integer's and the fraction's from the first
// that is not 0.
class Significant {
 public:
  Significant(const RealTextParts& parts, std::size_t first) : parts_(parts), first_(first) {}
  std::size_t Size() const {
    return parts_.integer_digits.size() + parts_.fraction_digits.size() - first_;
  }
  // The first `count` of them.
  std::string Leading(std::size_t count) const {
    std::string digits;
    for (std::size_t i = first_; digits.size() < count; ++i) {
      digits += i < parts_.integer_digits.size()
                    ? parts_.integer_digits[i]
                    : parts_.fraction_digits[i - parts_.integer_digits.size()];
    }
    return digits;
  }

 private:
  const RealTextParts& parts_;
  std::size_t first_;
};

// The index of the first digit that is not 0 in integer and fraction taken
// together, if any.
std::optional<std::size_t> FirstSignificant(const RealTextParts& parts) {
  if (const auto at = parts.integer_digits.find_first_not_of('0'); at != std::string_view::npos) {
    return at;
  }
  if (const auto at = parts.fraction_digits.find_first_not_of('0'); at != std::string_view::npos) {
    return parts.integer_digits.size() + at;
  }
  return std::nullopt;
}

// The text's own notation with only the first `kept` fraction digits.
std::string KeepingNotation(const RealTextParts& parts, std::string_view separator,
                            std::string_view exponent, std::size_t kept) {
  std::string text(parts.sign);
  text += parts.integer_digits;
  text += separator;
  text += parts.fraction_digits.substr(0, kept);
  text += kElisionMark;
  text += exponent;
  return text;
}

// The same number as d.ddd…E<n>, with `kept` digits after the first one.
std::string InExponentNotation(const RealTextParts& parts, std::string_view separator,
                               const Significant& digits, long long exponent, std::size_t kept) {
  const std::string leading = digits.Leading(kept + 1);
  std::string text(parts.sign);
  text += leading.front();
  if (kept > 0) {
    text += separator;
    text += leading.substr(1);
  }
  if (kept + 1 < digits.Size()) text += kElisionMark;
  text += ExponentText(exponent);
  return text;
}

}  // namespace

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

std::string ElideNumberText(std::string_view text, std::size_t max_chars,
                            std::string_view separator) {
  if (CharacterCount(text) <= max_chars) return std::string(text);
  const std::optional<RealTextParts> parts = Split(text, separator);
  if (!parts) return std::string(text);

  const std::optional<std::size_t> first_significant = FirstSignificant(*parts);
  if (!first_significant) return std::string(parts->sign) + "0";
  const std::size_t first = *first_significant;
  const Significant digits(*parts, first);

  // Each form's length grows by one character per digit it keeps, so the
  // number of digits that fit is worked out, not searched for. Signed
  // arithmetic: a form's fixed part may already be longer than max_chars.
  const auto max = static_cast<long long>(max_chars);
  const auto separator_chars = static_cast<long long>(CharacterCount(separator));
  const auto length = [](std::string_view s) { return static_cast<long long>(s.size()); };

  // The text's own notation, dropping fraction digits; at least one stays so
  // that the separator reads as such.
  const std::string exponent = parts->has_exponent ? ExponentText(parts->exponent) : "";
  const long long own_fixed =
      length(parts->sign) + length(parts->integer_digits) + separator_chars + 1 + length(exponent);
  const long long own_kept = std::min(length(parts->fraction_digits) - 1, max - own_fixed);
  std::size_t own_significant = 0;
  if (own_kept >= 1) {
    const std::size_t shown = parts->integer_digits.size() + static_cast<std::size_t>(own_kept);
    own_significant = shown > first ? shown - first : 0;
  }

  // Exponent notation, where the exponent tells the separator's place:
  // d.ddd…E<n>, the mark left out when every digit is kept.
  const long long exponent_value = parts->exponent +
                                   static_cast<long long>(parts->integer_digits.size()) -
                                   static_cast<long long>(first) - 1;
  const long long after_first = static_cast<long long>(digits.Size()) - 1;
  const long long exponent_fixed =
      length(parts->sign) + 1 + separator_chars + length(ExponentText(exponent_value));
  long long exponent_kept = 0;
  if (after_first >= 1) {
    exponent_kept = exponent_fixed + after_first <= max ? after_first : max - exponent_fixed - 1;
  }
  const std::size_t exponent_significant =
      exponent_kept >= 1 ? static_cast<std::size_t>(exponent_kept) + 1 : 0;

  // The exponent notation wins only by showing more significant digits.
  if (own_significant > 0 && own_significant >= exponent_significant) {
    return KeepingNotation(*parts, separator, exponent, static_cast<std::size_t>(own_kept));
  }
  return InExponentNotation(*parts, separator, digits, exponent_value,
                            exponent_significant > 0 ? static_cast<std::size_t>(exponent_kept) : 0);
}

}  // namespace zorvex
