// SPDX-License-Identifier: MIT
// The window opened with values: the command-line companion's friendly
// options or a link of the page, typed into the fields and calculated once.
// The window must show what the command line answers for the same options,
// and tell the person what was not used as given.
#include <QComboBox>
#include <QMessageBox>
#include <string>
#include <vector>

#include "ActionRunner.h"
#include "FriendlyOptionParsing.h"
#include "LinkFragment.h"
#include "LinkOpening.h"
#include "WindowPrefill.h"
#include "case_name.h"
#include "window_test_support.h"

namespace {

using zorvex::FieldId;

// The actions are returned even when the read fails: EXPECT marks the test failed but lets it run
// on, since ASSERT cannot be used in a function that returns a value.
std::vector<zorvex::cli::Action> Options(const std::vector<std::string>& arguments) {
  const zorvex::cli::FriendlyOptionsRead read = zorvex::cli::ReadFriendlyOptions(arguments, ".");
  EXPECT_EQ(read.error, "");
  return read.actions;
}

// Prefill drives the window under test, and ExpectWindowShows holds it against a second calculator
// that the test has run by itself.
class WindowPrefill : public WindowTest {
 protected:
  QStringList Prefill(const window_prefill::Settings& settings) {
    return window_prefill::Prefill(*window_, settings);
  }

  // Every field's text, and the choice the window's list shows.
  void ExpectWindowShows(const zorvex::Calculator& answer) {
    // Text() reads the window's calculator, not its widgets, so this loop alone would miss a
    // control that was never refreshed; the checks after it read the widgets.
    for (const zorvex::FieldSpec& spec : zorvex::FieldSpecs()) {
      EXPECT_EQ(Text(spec.id), answer.Text(spec.id)) << spec.name;
    }
    EXPECT_EQ(Control<QComboBox>("CbZvxMicrosteps")->currentText().toStdString(),
              answer.Text(FieldId::CbZvxMicrosteps));
    for (const auto& [id, edit] : std::vector<std::pair<FieldId, QLineEdit*>>{
             {FieldId::EditZvxPulseDiv, Edit(FieldId::EditZvxPulseDiv)},
             {FieldId::EditZvxVelocity, Edit(FieldId::EditZvxVelocity)},
             {FieldId::EditZvxAMax, Edit(FieldId::EditZvxAMax)}}) {
      EXPECT_EQ(edit->text().toStdString(), answer.Text(id));
    }
  }
};

// An empty told checks no wording; the number of sentences is compared with the report's warnings
// in either case.
struct OptionsCase {
  std::string name;
  std::vector<std::string> arguments;
  std::vector<std::string> told;  // each held by one sentence of the notice
};

// WindowPrefill already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class WindowPrefillOptions : public WindowPrefill,
                             public ::testing::WithParamInterface<OptionsCase> {};

const OptionsCase kOptionsCases[] = {
    {"VelocitySearch", {"--rpm=300", "--microsteps=8"}, {}},
    // In calculation order, whatever the order typed.
    {"BothSearchesTypedBackwards",
     {"--microstep-accel=1000", "--microstep-freq=1000", "--clock=8000000"},
     {}},
    {"Registers", {"--pulse-div=8", "--velocity=1049", "--ramp-div=11", "--amax=1100"}, {}},
    {"ClampedClock", {"--clock=20000000"}, {"\"--clock=20000000\"", "used 16000000"}},
    {"RequestReplacesRegister", {"--velocity=100", "--rpm=60"}, {"\"--velocity=100\""}},
    {"SameFieldTwice", {"--rps=2", "--rps=3"}, {"\"--rps=2\""}},
};

TEST_P(WindowPrefillOptions, FieldsHoldTheCommandLinesAnswer) {
  const std::vector<zorvex::cli::Action> actions = Options(GetParam().arguments);
  const QStringList told = Prefill({actions, std::nullopt});

  zorvex::Calculator answer;
  // The fixture's US English locale and the "." given to ReadFriendlyOptions both use a point, so
  // the reference must too for the texts to be comparable.
  answer.Fields().SetDecimalSeparator(".");
  const zorvex::cli::RunReport report = zorvex::cli::RunActions(actions, answer);
  ExpectWindowShows(answer);

  // The count catches a surplus sentence, which the search for expected texts below would let
  // pass.
  EXPECT_EQ(told.size(), static_cast<qsizetype>(report.warnings.size()))
      << told.join('\n').toStdString();
  for (const std::string& text : GetParam().told) {
    EXPECT_TRUE(told.join('\n').contains(QString::fromStdString(text)))
        << text << " in " << told.join('\n').toStdString();
  }
}

// With the first argument empty, the suite keeps its plain name, without a prefix and slash.
INSTANTIATE_TEST_SUITE_P(, WindowPrefillOptions, ::testing::ValuesIn(kOptionsCases),
                         zorvex::testing::CaseName());

// A request out of reach: the window's own notice says so, once.
TEST_F(WindowPrefill, AnUnreachedRequestIsInTheWindowsOwnNotice) {
  // An empty list together with an existing UnreachedNotice shows that the message was given in
  // one place and not repeated in the other.
  const QStringList told = Prefill({Options({"--clock=1000", "--rpm=10000"}), std::nullopt});
  EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
  ASSERT_NE(window_->UnreachedNotice(), nullptr);
  EXPECT_TRUE(window_->UnreachedNotice()->text().contains("Revolutions per min."));
}

TEST_F(WindowPrefill, ALinkFillsTheFieldsAsTheCoreOpensIt) {
  const std::string link =
      "file:///home/x/site/index.html#clock=8000000&steps=200&ms=32&uhz=2500&uhz_s=4000";
  const QStringList told = Prefill({{}, link});
  EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();

  zorvex::Calculator answer;
  answer.Fields().SetDecimalSeparator(".");
  const zorvex::ParsedLink parsed = zorvex::ParseLink(link);
  // The link's values must be in the fields before PressCalculate, or the results would belong to
  // the values the calculator started with.
  zorvex::ApplyLink(answer, parsed);
  answer.PressCalculate();
  ExpectWindowShows(answer);
  // Both sides read the link through the same core, so a link ignored by both would still match;
  // this literal pins one value independently.
  EXPECT_EQ(Text(FieldId::EditFClk), "8000000");
}

TEST_F(WindowPrefill, WhatALinkCouldNotGiveIsShownInANotice) {
  // Each of the three parts costs one sentence: a clock above 16000000, an unknown key, and a
  // value that is not a number.
  const QStringList told = Prefill({{}, std::string("#clock=99999999&colour=red&pd=abc")});
  ASSERT_EQ(told.size(), 3) << told.join('\n').toStdString();
  EXPECT_EQ(Text(FieldId::EditFClk), "16000000");

  QMessageBox* notice = window_prefill::ShowNotice(*window_, told);
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->isVisible());
  EXPECT_EQ(notice->windowModality(), Qt::NonModal);
  EXPECT_TRUE(notice->informativeText().contains("colour"))
      << notice->informativeText().toStdString();
  // ModalBoxCloser looks only at the active modal widget, so a non-modal notice has to be closed
  // by the test.
  notice->close();
}

TEST_F(WindowPrefill, NothingToSayOpensNoNotice) {
  EXPECT_EQ(window_prefill::ShowNotice(*window_, {}), nullptr);
  // The null return alone would not rule out a box created as the window's child and left hidden.
  EXPECT_TRUE(window_->findChildren<QMessageBox*>().isEmpty());
}

}  // namespace
