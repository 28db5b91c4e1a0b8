// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "LinkOpening.h"
#include "case_name.h"
#include "entered_texts.h"

using namespace zorvex;
using namespace zorvex::testing;

namespace {

using F = FieldId;
using Reason = LinkNotice::Reason;

// Opens links in a Calculator and checks which texts the fields then show and which notices come
// back. ParseLink splits the link, ApplyLink types its values into the fields, and
// LinkValuesNotShown compares the link with the fields once the calculation has run, so these
// steps must keep their order. The round trip turns one calculator's state into a link and expects
// a fresh calculator to show the same texts. The remaining tests check field texts or the exact
// wording of messages.
std::vector<std::string> Texts(const Calculator& calc) {
  std::vector<std::string> texts;
  for (const auto& spec : FieldSpecs())
    texts.push_back(std::string(spec.name) + "=" + calc.Text(spec.id));
  return texts;
}

std::vector<std::string> Messages(const std::vector<LinkNotice>& notices) {
  std::vector<std::string> messages;
  for (const auto& notice : notices) messages.push_back(notice.message);
  return messages;
}

// Opens a link as a face does; returns every notice.
std::vector<LinkNotice> Open(Calculator& calc, const std::string& link) {
  const ParsedLink parsed = ParseLink(link);
  // Copied, as parsed is read again by both calls below; the notices come in the order parsing,
  // typing, calculation.
  std::vector<LinkNotice> notices = parsed.unused;
  for (auto& notice : ApplyLink(calc, parsed)) notices.push_back(std::move(notice));
  // Must run before LinkValuesNotShown, whose messages quote what a field shows as a result of the
  // calculation.
  calc.PressCalculate();
  for (auto& notice : LinkValuesNotShown(calc, parsed)) notices.push_back(std::move(notice));
  return notices;
}

// A calculated configuration, its link opened in a fresh calculator.
struct RoundTripCase {
  std::string name;
  EnteredTexts entered;
  // Set in both calculators, so that a text such as "123,456" is read alike on both sides.
  std::string separator = ".";
};

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// UnreachedRequest asks for more than its clock allows: even Velocity 2047 at Pulse_Div 0 gives
// 1000 Hz * 2047 / 65536, about 31.2 Hz. The link must still bring back the fields as the
// calculation left them.
const RoundTripCase kRoundTripCases[] = {
    {"InitialStateCalculated", {}},
    {"SearchedVelocityAndAcceleration",
     {{F::EditMicrostepFreq, "1000"}, {F::EditMicrostepHz_s, "1000"}}},
    // Ramp_Div 0 and AMax 1 are the fields' initial texts, and a search for
    // the acceleration they give at Pulse_Div 8 chooses Ramp_Div 10, AMax 1024.
    {"RegistersASearchWouldChooseOtherwise",
     {{F::EditZvxPulseDiv, "8"}, {F::EditZvxVelocity, "1049"}}},
    {"EveryRangesEnd",
     {{F::EditFClk, "1"},
      {F::EditMotorFullSteps, "2147483647"},
      {F::CbZvxMicrosteps, "64"},
      {F::EditZvxPulseDiv, "15"},
      {F::EditZvxVelocity, "2047"},
      {F::EditZvxRampDiv, "15"},
      {F::EditZvxAMax, "2047"}}},
    {"CommaSeparator",
     {{F::CbZvxMicrosteps, "4"}, {F::EditRPM, "123,456"}, {F::EditRPS_s, "0,5"}},
     ","},
    {"TextsAsTyped",
     {{F::EditFClk, " 8000000"},
      {F::EditZvxPulseDiv, "0x8"},
      {F::EditZvxVelocity, "$41"},
      {F::EditZvxAMax, "abc"}}},
    {"UnreachedRequest", {{F::EditFClk, "1000"}, {F::EditMicrostepFreq, "400000"}}},
};

TEST_P(RoundTrip, ReproducesEveryField) {
  Calculator source;
  // Goes in before the texts, since reading "0,5" as a number depends on it.
  source.Fields().SetDecimalSeparator(GetParam().separator);
  EnterTexts(source, GetParam().entered);
  source.PressCalculate();
  const std::string link = "file:///usr/share/zorvexcalc/index.html#" + FormatLinkFragment(source);

  Calculator opened;
  opened.Fields().SetDecimalSeparator(GetParam().separator);
  const std::vector<LinkNotice> notices = Open(opened, link);
  EXPECT_EQ(Texts(opened), Texts(source)) << link;
  for (const LinkNotice& notice : notices) {
    // A text such as "abc" travels in the link unchanged and is reported again on opening. Any
    // other reason would mean that the link does not fit the state it was made from.
    EXPECT_EQ(notice.reason, Reason::NotANumber) << notice.message << "\n" << link;
  }
}

INSTANTIATE_TEST_SUITE_P(, RoundTrip, ::testing::ValuesIn(kRoundTripCases), CaseName());

TEST(LinkOpening, ALinkMadeWithTheOtherSeparatorGivesTheSameRegistersAndNoNotice) {
  Calculator source;
  source.Fields().SetDecimalSeparator(",");
  EnterTexts(source, {{F::EditMicrostepFreq, "1000"}, {F::EditMicrostepHz_s, "1000"}});
  source.PressCalculate();
  Calculator opened;
  // ParseLink takes the bare fragment too, without an address or "#" in front.
  EXPECT_TRUE(Open(opened, FormatLinkFragment(source)).empty());
  EXPECT_EQ(opened.Text(F::EditZvxAMax), "1100");
  // 16000000 Hz * 1049 / (65536 * 2^8) = 1000.404..., written with the point of the opened
  // calculator, not the comma of the source.
  EXPECT_EQ(opened.Text(F::EditMicrostepFreq), "1000.40435791016");
}

TEST(LinkOpening, TheVelocityIsSearchedBeforeTheAcceleration) {
  Calculator calc;
  // The acceleration stands first in the link, so the order of typing cannot come from the order
  // of the link.
  EXPECT_TRUE(Open(calc, "#uhz_s=1000&uhz=1000").empty());
  // 1000 Hz/s at Pulse_Div 8, the one the velocity search chose.
  EXPECT_EQ(calc.Text(F::EditZvxPulseDiv), "8");
  EXPECT_EQ(calc.Text(F::EditZvxRampDiv), "11");
  // At 16 MHz, 16000000^2 * 1100 / 2^(29 + 8 + 11) is about 1000.44 Hz/s.
  EXPECT_EQ(calc.Text(F::EditZvxAMax), "1100");
}

TEST(LinkOpening, TheMicrostepsAreSelectedBeforeTheVelocityIsTyped) {
  // Selecting an item drops a queued velocity: selected after it, the
  // velocity would not be searched.
  Calculator calc;
  EXPECT_TRUE(Open(calc, "#uhz=1000&ms=4").empty());
  EXPECT_EQ(calc.Text(F::EditZvxVelocity), "1049");
  EXPECT_EQ(calc.Text(F::CbZvxMicrosteps), "4");
  // A quarter of the 1000.40435791016 Hz that Velocity 1049 gives at Pulse_Div 8, as 4 microsteps
  // make one full step.
  EXPECT_EQ(calc.Text(F::EditFullstepFreq), "250.10108947754");
}

// What typing a link's values tells the person.
struct TypedCase {
  std::string name;
  std::string link;
  // In the order ApplyLink types the fields, not that of the link: "amax" precedes "steps" in
  // IntegerNotANumber, yet its message comes second.
  std::vector<std::string> messages;
};

class TypedValues : public ::testing::TestWithParam<TypedCase> {};

// Values are percent-decoded before they are typed: "%2B60" becomes "+60", a number, while "12%20"
// becomes "12 ", which an integer field does not read.
const TypedCase kTypedCases[] = {
    {"NormalFormOnly", "uhz=1.50&rpm=%2B60", {}},
    {"IntegerNotANumber",
     "amax=abc&steps=12%20",
     {"Full Steps / Rev. (steps): \"12 \" is not a number; the calculation reads it as 1.",
      "AMax (amax): \"abc\" is not a number; the calculation reads it as 1."}},
    {"FloatNotANumber",
     "uhz=1000%2C4",
     {"Microstep Freq. [Hz] (uhz): \"1000,4\" is not a number; the calculation reads it as 0."}},
    {"ClampedOnLeaving",
     "clock=0&pd=40&rps_s=1e10",
     {"Clock Frequency [Hz] (clock): \"0\" lies outside the field's range; leaving the field made "
      "it \"1\".",
      "Pulse_Div (pd): \"40\" lies outside the field's range; leaving the field made it \"15\".",
      "Acceleration [RPS/s] (rps_s): \"1e10\" lies outside the field's range; leaving the field "
      "made it "
      "\"976085663\"."}},
};

TEST_P(TypedValues, Notices) {
  Calculator calc;
  EXPECT_EQ(Messages(ApplyLink(calc, ParseLink(GetParam().link))), GetParam().messages);
}

INSTANTIATE_TEST_SUITE_P(, TypedValues, ::testing::ValuesIn(kTypedCases), CaseName());

TEST(LinkOpening, SaysWhichWithheldValuesTheFieldsDoNotShow) {
  Calculator calc;
  // The registers decide the frequency, and 1000.40435791016 is just what the field shows, so only
  // rpm gets a notice.
  EXPECT_EQ(
      Messages(Open(calc, "#pd=8&v=1049&uhz=1000.40435791016&rpm=600")),
      std::vector<std::string>{
          "Revolutions per min. (rpm): the link's \"600\" is not used, as the link's Velocity "
          "decides it; the field shows \"9.37879085540772\"."});

  Calculator other;
  // 600 rpm is 10 rev/s, or 64000 Hz at 6400 microsteps per revolution; the registers come to
  // 64025.87890625 Hz.
  EXPECT_EQ(Messages(Open(other, "#uhz=1000&rpm=600")),
            std::vector<std::string>{
                "Microstep Freq. [Hz] (uhz): the link's \"1000\" is not used, as the link's "
                "Revolutions per min. decides it; the field shows \"64025.87890625\"."});
}

}  // namespace
