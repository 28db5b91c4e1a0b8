// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <set>

#include "LinkFragment.h"
#include "LinkKeys.h"
#include "case_name.h"
#include "entered_texts.h"

using namespace zorvex;
using namespace zorvex::testing;

namespace {

using F = FieldId;
using Reason = LinkNotice::Reason;

// Checks the calculator's links in both directions. FormatLinkFragment writes input texts as
// key=value pairs in window order, and ParseLink turns a pasted link into edits to apply, a
// microsteps index, values withheld because another field decides them, and notices for parts it
// cannot use. Values gives back what was read, withheld values included, so that a link can be
// formatted again without loss. Expected notices are compared by reason in the table and by full
// wording in a test of their own.
std::vector<Reason> Reasons(const std::vector<LinkNotice>& notices) {
  std::vector<Reason> reasons;
  for (const auto& notice : notices) reasons.push_back(notice.reason);
  return reasons;
}

}  // namespace

TEST(LinkKeys, NameEveryInputFieldOnce) {
  std::set<std::string_view> keys;
  for (const FieldId field : InputFields()) {
    const std::string_view key = LinkKeyOf(field);
    // The insertion fails if two fields share a key, and the lookup back must then lead to the
    // same field, so keys and fields match one to one.
    EXPECT_TRUE(keys.insert(key).second) << key;
    EXPECT_EQ(FieldOfLinkKey(key), field) << key;
  }
  // A result field has no key and gets an empty one, so it cannot be set through a link.
  EXPECT_EQ(LinkKeyOf(F::StaticPMul), "");
  EXPECT_EQ(FieldOfLinkKey("CLOCK"), std::nullopt) << "case-sensitive";
}

TEST(LinkFragment, HoldsEveryInputFieldInWindowOrder) {
  Calculator calc;
  // The texts go in as the fields show them: "0.0" is not shortened to "0".
  EXPECT_EQ(FormatLinkFragment(calc),
            "clock=16000000&steps=400&pd=0&v=0&rd=0&amax=1&ms=16&uhz=0.0&fhz=0.0&rps=0.0&rpm=0.0&"
            "uhz_s=0.0&fhz_s=0.0&rps_s=0.0&rpm_s=0.0");
}

TEST(LinkFragment, EncodesTextsSoTheyComeBackByteForByte) {
  // Each text would change if written raw or decoded twice: "%41" would come back as "A", and
  // "a&b=c#d" would split into pairs. The empty text must come back as a value too, not vanish.
  const std::string texts[] = {"1000,40435791016", " 2.5 ", "a&b=c#d", "%41",        "+5",
                               "\xC3\xA9\xD9\xAB", "",      "1e5",     "?/;:@!$'()*"};
  for (const std::string& text : texts) {
    const std::string fragment = FormatLinkFragment({{F::EditRPM, text}});
    const std::string value = fragment.substr(std::string("rpm=").size());
    // Apart from the percent sign of an escape, only characters that need no encoding in a link
    // may appear, so even the comma and the plus sign are escaped.
    EXPECT_EQ(value.find_first_not_of("0123456789ABCDEFabcdefghijklmnopqrstuvwxyz-._~%"),
              std::string::npos)
        << value;
    const ParsedLink parsed = ParseLink("#" + fragment);
    EXPECT_EQ(parsed.Values(), (std::vector<LinkEdit>{{F::EditRPM, text}})) << fragment;
    EXPECT_TRUE(parsed.unused.empty()) << fragment;
  }
}

// What a link is read as.
struct ParseCase {
  std::string name;
  std::string link;
  std::vector<LinkEdit> edits;
  // The position in the list 1, 2, 4, 8, 16, 32, 64, not the count itself: "ms=64" gives 6 and
  // "ms=4" gives 2.
  std::optional<int> microsteps_index = {};
  std::vector<std::pair<FieldId, FieldId>> withheld = {};  // the field and the one deciding it
  // In the order the parts stand in the link; empty when everything was usable.
  std::vector<Reason> unused = {};
};

// Velocity and acceleration are decided separately. If a link sets a register of a group, the
// registers win and the group's physical values are withheld. Without one, the physical value that
// stands last in the link wins: in "rpm=60&uhz=1000" the 1000 Hz is applied and the 60 is withheld
// by it.
class ParseTable : public ::testing::TestWithParam<ParseCase> {};

// One character over the limit and exactly at it, to test both sides. These stand before the table
// because objects in a file are initialised in order and the rows copy the strings.
const std::string kLongValue(kLinkValueLimit + 1, '1');
const std::string kLongestValue(kLinkValueLimit, '1');
std::string Repeated(std::string_view piece, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += piece;
  return text;
}

// A key is taken by its first usable value: "v=1&v=2" keeps 1, but "v=%zz&v=2" gives 2 because the
// first could not be decoded. The length limit counts decoded characters, so "%C3%A9", six
// characters in the link and two bytes decoded, counts as one. Edits come out in a fixed order,
// clock and steps before the velocity and acceleration groups, whatever the order in the link.
const ParseCase kParseCases[] = {
    {"Fragment", "#clock=1&steps=2", {{F::EditFClk, "1"}, {F::EditMotorFullSteps, "2"}}},
    {"FragmentWithoutHash", "clock=1", {{F::EditFClk, "1"}}},
    {"WholeLink", "file:///home/u/site/index.html?x=1#v=5", {{F::EditZvxVelocity, "5"}}},
    {"LinkWithoutFragment", "https://example.org/calc/", {}, {}, {}, {Reason::NoSettings}},
    {"BlanksAroundThePaste", "  #v=5\r\n", {{F::EditZvxVelocity, "5"}}},
    {"EmptyAndHashOnly", "#", {}},
    {"EmptyPairsAreNothing", "&&v=5&", {{F::EditZvxVelocity, "5"}}},
    {"DecodedValue", "v=a%26b%3Dc%23d%20e%2C", {{F::EditZvxVelocity, "a&b=c#d e,"}}},
    {"RawCharactersStandForThemselves",
     "#v=+1,5 \xC3\xA9=x#",
     {{F::EditZvxVelocity, "+1,5 \xC3\xA9=x#"}}},
    {"EncodedKey", "%63lock=7", {{F::EditFClk, "7"}}},
    {"BadEncodingInValue", "v=%zz&pd=%4", {}, {}, {}, {Reason::BadEncoding, Reason::BadEncoding}},
    {"BadEncodingInKey", "%zz=1", {}, {}, {}, {Reason::BadEncoding}},
    {"NotUtf8", "v=%FF", {}, {}, {}, {Reason::NotText}},
    {"ControlCharacters",
     "v=1%0A2&pd=%00&rd=%7F",
     {},
     {},
     {},
     {Reason::NotText, Reason::NotText, Reason::NotText}},
    {"UnknownAndCaseSensitiveKeys",
     "foo=1&V=2&pmul=3&=4",
     {},
     {},
     {},
     {Reason::UnknownKey, Reason::UnknownKey, Reason::UnknownKey, Reason::UnknownKey}},
    {"NoEquals", "v&clock=1", {{F::EditFClk, "1"}}, {}, {}, {Reason::MalformedPair}},
    {"RepeatedKeyKeepsTheFirst",
     "v=1&v=2",
     {{F::EditZvxVelocity, "1"}},
     {},
     {},
     {Reason::RepeatedKey}},
    {"AnUnusableFirstValueLeavesTheKeyFree",
     "v=%zz&v=2",
     {{F::EditZvxVelocity, "2"}},
     {},
     {},
     {Reason::BadEncoding}},
    {"MicrostepsItem", "ms=64", {}, 6},
    {"MicrostepsNotAnItem", "ms=3&ms=016&ms=4", {}, 2, {}, {Reason::NotAnItem, Reason::NotAnItem}},
    {"LongestValue", "v=" + kLongestValue, {{F::EditZvxVelocity, kLongestValue}}},
    {"TooLong", "v=" + kLongValue, {}, {}, {}, {Reason::TooLong}},
    {"LengthCountsCharacters",
     "v=" + Repeated("%C3%A9", kLinkValueLimit),
     {{F::EditZvxVelocity, Repeated("\xC3\xA9", kLinkValueLimit)}}},
    {"FarTooLong", "v=" + std::string(100000, '%'), {}, {}, {}, {Reason::TooLong}},
    {"RegistersDecideTheirGroup",
     "uhz=1&v=2&uhz_s=3&rd=4&rpm=5",
     {{F::EditZvxVelocity, "2"}, {F::EditZvxRampDiv, "4"}},
     {},
     {{F::EditMicrostepFreq, F::EditZvxVelocity},
      {F::EditRPM, F::EditZvxVelocity},
      {F::EditMicrostepHz_s, F::EditZvxRampDiv}}},
    {"LastPhysicalValueDecidesWithoutRegisters",
     "rpm=60&uhz=1000&fhz_s=5&rps_s=1",
     {{F::EditMicrostepFreq, "1000"}, {F::EditRPS_s, "1"}},
     {},
     {{F::EditRPM, F::EditMicrostepFreq}, {F::EditFullstepHz_s, F::EditRPS_s}}},
    {"SettingsThenVelocityThenAcceleration",
     "amax=5&ms=4&rps_s=2&pd=3&steps=200&clock=1",
     {{F::EditFClk, "1"},
      {F::EditMotorFullSteps, "200"},
      {F::EditZvxPulseDiv, "3"},
      {F::EditZvxAMax, "5"}},
     2,
     {{F::EditRPS_s, F::EditZvxAMax}}},
};

TEST_P(ParseTable, Reads) {
  const ParsedLink parsed = ParseLink(GetParam().link);
  EXPECT_EQ(parsed.edits, GetParam().edits);
  EXPECT_EQ(parsed.microsteps_index, GetParam().microsteps_index);
  std::vector<std::pair<FieldId, FieldId>> withheld;
  // Reduces a withheld value to the field and the one that decided it, which is what the rows
  // list.
  for (const auto& value : parsed.withheld) withheld.emplace_back(value.field, value.decided_by);
  EXPECT_EQ(withheld, GetParam().withheld);
  EXPECT_EQ(Reasons(parsed.unused), GetParam().unused);
}

INSTANTIATE_TEST_SUITE_P(, ParseTable, ::testing::ValuesIn(kParseCases), CaseName());

TEST(LinkFragment, NoticesSayWhatWasNotUsedAndWhy) {
  const ParsedLink parsed =
      ParseLink("#v=1&v=2&bogus=1&ms=3&rpm=%ZZ&clock&uhz=%0A&" + std::string("amax=") + kLongValue);
  std::vector<std::string> messages;
  for (const auto& notice : parsed.unused) messages.push_back(notice.message);
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "Velocity (v) is given again; only its first value, \"1\", is used.",
                          "\"bogus\" is not a key of the calculator's links; it is not used.",
                          "Microsteps (ms): \"3\" is not one of 1, 2, 4, 8, 16, 32 and 64; it is "
                          "not used.",
                          "Revolutions per min. (rpm): \"%ZZ\" has a \"%\" without two "
                          "hexadecimal digits after it; it is not used.",
                          "\"clock\" is not a key=value pair; it is not used.",
                          "Microstep Freq. [Hz] (uhz): the value \"\\n\" is not text a "
                          "field can hold; it is not used.",
                          "AMax (amax): the value is longer than 256 characters; it is not used.",
                      }));
  // An unknown key belongs to no field, while a bad value under a known key still names its field.
  EXPECT_EQ(parsed.unused[1].field, std::nullopt);
  EXPECT_EQ(parsed.unused[2].field, F::CbZvxMicrosteps);
}

TEST(LinkFragment, ListsTheFirstNoticesAndCountsTheRest) {
  // "x" has no equals sign, so each one is unusable. The list stops at its limit and one last
  // notice counts the other 84, but reading goes on, so the "v=5" at the end still takes effect.
  const ParsedLink parsed = ParseLink(Repeated("x&", kListedLinkNotices + 84) + "v=5");
  ASSERT_EQ(parsed.unused.size(), kListedLinkNotices + 1);
  EXPECT_EQ(parsed.unused.back().reason, Reason::More);
  EXPECT_EQ(parsed.unused.back().message, "84 more parts of the link are not used.");
  EXPECT_EQ(parsed.edits, (std::vector<LinkEdit>{{F::EditZvxVelocity, "5"}}));
}

TEST(LinkFragment, FormattingWhatWasReadGivesTheSameValues) {
  // The pd register decides the velocity group, so rpm and uhz are withheld from the edits; they
  // must still be in Values and hence in the new fragment. The unusable "bogus" is dropped, and
  // the keys move into window order.
  const ParsedLink parsed = ParseLink("#rpm=60&ms=4&uhz=1%2C5&pd=3&bogus&amax=x%26y");
  const std::string fragment = FormatLinkFragment(parsed.Values());
  EXPECT_EQ(fragment, "pd=3&amax=x%26y&ms=4&uhz=1%2C5&rpm=60");
  // Reading the reordered fragment must give equal values, so formatting and parsing settle after
  // one round.
  EXPECT_EQ(ParseLink(fragment).Values(), parsed.Values());
}
