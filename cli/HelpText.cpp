// SPDX-License-Identifier: MIT
#include "HelpText.h"

#include <sstream>

#include "ExitStatus.h"
#include "FieldKeys.h"
#include "FriendlyOptions.h"
#include "NumberText.h"

namespace zorvex::cli {

namespace {

// kSections below lists the groups in the replay order told here, so the two change together. For
// example, --rpm-s=600 --rpm=300 --clock=8000000 is replayed as clock, then rpm, then rpm-s. Lines
// in the fixed blocks are broken by hand, so an edit has to keep them within 80 columns itself.
constexpr const char* kIntroduction =
    "Usage: zorvexcalc-cli [OPTION]... [WINDOW ACTION]...\n"
    "Converts between the Zorvex chip's register values and physical units, as the\n"
    "Zorvex Calculator's window does, and prints every field of the window.\n"
    "\n"
    "The options below describe one calculation, whatever their order, and give the\n"
    "window's answer: they replay it as typed into the window, first the settings,\n"
    "then the register values, then the velocity requests, then the acceleration\n"
    "requests (which use the Pulse_Div the velocity search chooses), each typed into\n"
    "its field and left, in the order given within each of these; one Calculate run\n"
    "follows. A request replaces the register values of its group, and a later\n"
    "request of a group, or a later value for the same field, replaces an earlier\n"
    "one: a warning names both. The options take decimal numbers only. A value\n"
    "outside its field's range, however large, is used clamped, with a warning.\n";

// Descriptions start after 26 characters, spaced by hand to line up with the generated option
// lines; kOptionColumn does not move them. "  --format=FORMAT" is 17 long and so takes 9 spaces.
constexpr const char* kOutputOptions =
    "Output:\n"
    "  --format=FORMAT         table: every field aligned, for people;\n"
    "                          json: every field, for programs (see below);\n"
    "                          c: the registers as a C header for firmware;\n"
    "                          env: the registers as shell KEY=value lines;\n"
    "                          csv: a sweep's table (its default)\n"
    "  --decimal=SEP           decimal separator of real numbers, read and written\n"
    "                          (default: the locale's): one printable character,\n"
    "                          not a digit, a sign, \"E\" or \"e\"\n"
    "  --as-typed              do not leave the fields typed into: the run reads the\n"
    "                          values as typed, unclamped\n"
    "  -h, --help              print this help and exit\n"
    "  --version               print the version and exit\n"
    "  --                      end of the options; no other arguments may follow\n";

// A function and not a constant like its neighbours because the last item's index is turned into
// text when it runs. The rest of that line takes 72 columns, which leaves 8 for the number.
std::string WindowActions() {
  return "Window actions (replayed one by one, in the order given, as in the window):\n"
         "  --set=FIELD=TEXT        type TEXT into FIELD and stay in it; a run reads a\n"
         "                          TEXT that is not a number as the field's minimum,\n"
         "                          with a warning\n"
         "  --leave=FIELD           leave FIELD, as moving the focus away does\n"
         "  --select=I              select item I (0 to " +
         std::to_string(Field::kChoiceItemCount - 1) +
         ") of the microsteps choice\n"
         "  --calculate             press Calculate; the options above that come before\n"
         "                          it form their own calculation, which takes the place\n"
         "                          of the first of them\n";
}

// The row limit and the statuses named here are plain text, unlike the exit status section, which
// is written from kExitStatusMeanings; a change to either has to be repeated by hand.
constexpr const char* kManyCalculations =
    "Many calculations:\n"
    "  --batch                 read calculations from standard input, one a line,\n"
    "                          each a JSON array of the arguments of one run\n"
    "                          ([\"--rpm=300\",\"--decimal=,\"]), and answer each with\n"
    "                          one line: the JSON object below, with \"exit\", that\n"
    "                          run's status, and \"line\", the line's number; a line\n"
    "                          the program cannot run gets \"usage_error\" and exit 2\n"
    "                          instead; blank lines are skipped. Exit status 0 once\n"
    "                          every line is answered\n"
    "  --sweep=OPTION:FROM:TO:STEP\n"
    "                          run the other options once per value of OPTION, a\n"
    "                          friendly option without \"--\" (rpm, clock,\n"
    "                          microsteps, ...), from FROM to TO by STEP, or by\n"
    "                          xN: times N; at most 1000000 rows. Writes CSV\n"
    "                          (the default: the swept value, then the \"values\")\n"
    "                          or JSON Lines (--format=json, with \"exit\"); exits\n"
    "                          with the rows' highest status, 3 over 1 over 0\n";

// None of these is in FriendlyOptions(), so this block is their only entry in the help, and
// ReadFriendlyOptions refuses them as unknown. The belt pair is another way to give the travel: a
// pitch of 2 mm and 20 teeth make 40 mm per revolution, at which --mm-s=200 means 5 revolutions
// per second.
constexpr const char* kDetailsOptions =
    "Details (the whole picture after the run; any of these shows it):\n"
    "  --details               add the register ranges of every Pulse_Div and\n"
    "                          Ramp_Div, the requests against their results, the\n"
    "                          motion profile of a move and the linear axis\n"
    "  --move=REV              distance of the move in revolutions (default 1)\n"
    "  --travel=MM             travel per revolution in mm\n"
    "  --lead=MM               the same, a lead screw's lead\n"
    "  --belt-pitch=MM         belt pitch in mm, with\n"
    "  --pulley-teeth=N        the pulley's teeth: travel = pitch times teeth\n"
    "  --mm-s=V                velocity request in mm/s, typed into\n"
    "                          Revolutions per sec. (needs the travel)\n"
    "  --mm-s2=A               acceleration request in mm/s^2, typed into\n"
    "                          Acceleration [RPS/s] (needs the travel)\n";

// FIELD and KEY are the first two columns of the table that WriteFieldTable prints just above this
// block. A null in "values" is NumberOfText returning its empty state.
constexpr const char* kJsonOutput =
    "JSON output (--format=json), one object:\n"
    "  \"fields\"    every field's exact text, under its FIELD name\n"
    "  \"values\"    every field as a number, under its KEY: its exact text as the\n"
    "              field reads it, unclamped; null where the text is empty or not a\n"
    "              number\n"
    "  \"warnings\"  [{\"position\", \"action\", \"kind\", \"field\", \"message\", ...}];\n"
    "              kind is \"unreached\", \"superseded\", \"clamped\" or \"unparsed\"\n"
    "  \"details\"   with the details: \"register_ranges\", \"requests\",\n"
    "              \"motion_profile\", \"linear_axis\"; numbers as in \"values\"\n"
    "  \"errors\"    [{\"position\", \"action\", \"message\"}], the arithmetic faults\n"
    "Warnings and errors also go to standard error, one line each; \"position\"\n"
    "counts the actions as typed. Messages quote typed text with its control\n"
    "characters escaped, and shorten it beyond 60 characters.\n";

// The fault example depends on its order: the run comes between typing 0 and leaving the field, so
// it still reads 0. Ramp_Div 11 and AMax 1100 are fixed text and do not follow a change in the
// search. The single quotes around the batch line keep the shell from removing the double quotes
// JSON needs.
constexpr const char* kExamples =
    "Examples:\n"
    "  zorvexcalc-cli --rpm=300 --microsteps=8\n"
    "      Pulse_Div and Velocity for 300 revolutions per minute at 8 microsteps\n"
    "  zorvexcalc-cli --format=json --pulse-div=8 --microstep-accel=1000\n"
    "      Ramp_Div and AMax for 1000 Hz/s at Pulse_Div 8 (Ramp_Div 11, AMax 1100)\n"
    "  zorvexcalc-cli --format=c --rpm=300 > zorvex_registers.h\n"
    "      the registers for 300 revolutions per minute as a C header\n"
    "  zorvexcalc-cli --set=EditFClk=0 --calculate --leave=EditFClk\n"
    "      the window's fault with a clock of 0 Hz, then the clock left as 1 Hz\n"
    "  zorvexcalc-cli --sweep=rpm:100:3000:100 --microsteps=16\n"
    "      Pulse_Div and Velocity for every 100 rpm up to 3000, one CSV row each\n"
    "  echo '[\"--rpm=300\"]' | zorvexcalc-cli --batch\n"
    "      the same answer as --format=json --rpm=300, on one line\n";

// Counts the space that Padded adds, so its caller passes one less.
constexpr int kOptionColumn = 26;

// The space is added even when the text already fills the width: a long entry pushes its line to
// the right but never runs into the next column, and nothing is cut. "  --rpm=RPM" has 11
// characters; at width 25 it gets 14 spaces and then the last one, 26 in all.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text + ' ';
}

std::string RangeText(FieldId field) {
  const FieldSpec& spec = SpecOf(field);
  switch (spec.kind) {
    // Items are numbered from 0, so the last is the count less one. The range shows the items'
    // texts, not the indexes that --select takes.
    case FieldKind::Choice:
      return ChoiceItemText(0) + " to " + ChoiceItemText(Field::kChoiceItemCount - 1) +
             ", a power of 2";
    case FieldKind::Result:
      return "read-only result";
    default:
      return GeneralNumberText(spec.min_value) + " to " + GeneralNumberText(spec.max_value);
  }
}

// Each heading goes through the whole table and keeps the options of its role, so heading order
// comes from kSections and row order from the table.
void WriteFriendlyOptions(std::ostream& out) {
  struct Section {
    Action::Role role;
    const char* heading;
  };
  // A role missing from this list would drop its options from the help without an error.
  constexpr Section kSections[] = {
      {Action::Role::Setting, "Settings:"},
      {Action::Role::Register, "Register values:"},
      {Action::Role::VelocityRequest, "Velocity request (Pulse_Div and Velocity are searched):"},
      {Action::Role::AccelerationRequest, "Acceleration request (Ramp_Div and AMax are searched):"},
  };
  for (const Section& section : kSections) {
    out << section.heading << '\n';
    for (const FriendlyOption& option : FriendlyOptions()) {
      if (option.role != section.role) continue;
      const std::string left = std::string("  ") + option.name + "=" + option.value_name;
      out << Padded(left, kOptionColumn - 1) << option.meaning << ", " << RangeText(option.field)
          << '\n';
    }
  }
}

void WriteFieldTable(std::ostream& out) {
  out << "Fields (FIELD for --set and --leave, KEY in the JSON values, range):\n";
  for (const FieldKey& key : FieldKeys()) {
    // The leading spaces count towards the width: keys start after 30 characters and ranges after
    // 54, which leaves 26 for the range on an 80-column line. The choice shows no range because
    // --set does not type into it; --select or --microsteps changes it.
    out << Padded(std::string("  ") + SpecOf(key.field).name, 29) << Padded(key.value_key, 23)
        << (key.field == FieldId::CbZvxMicrosteps ? "--leave only" : RangeText(key.field)) << '\n';
  }
}

void WriteExitStatuses(std::ostream& out) {
  out << "Exit status:\n";
  for (const ExitStatusMeaning& meaning : kExitStatusMeanings) {
    // Width 5 suits one and two digits alike: "  0" and "  70" both put the meaning after 6
    // characters.
    out << Padded("  " + std::to_string(Code(meaning.status)), 5) << meaning.meaning << '\n';
  }
}

}  // namespace

// Each block and writer ends its own last line, so every line break added here makes a blank line
// between sections; the last section gets none.
std::string HelpText() {
  std::ostringstream out;
  out << kIntroduction << '\n';
  WriteFriendlyOptions(out);
  out << '\n'
      << kDetailsOptions << '\n'
      << kOutputOptions << '\n'
      << kManyCalculations << '\n'
      << WindowActions() << '\n';
  WriteFieldTable(out);
  out << '\n' << kJsonOutput << '\n' << kExamples << '\n';
  WriteExitStatuses(out);
  return out.str();
}

}  // namespace zorvex::cli
