// SPDX-License-Identifier: MIT
// Hands PageCalculator to the page's script as `Calculator` (embind). The
// window's markup and the Details section's wording are written into the
// page when the site is built (WindowJson.h, DetailsValues.h).
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "DetailsValues.h"
#include "PageCalculator.h"

// Registers the page calculator with embind, so that the page's script can create one and call it
// as a JavaScript object. Entries made with class_function are called on the class itself and need
// no instance, while those made with function need an object built from a decimal separator. The
// quoted names are what the script calls, so renaming one breaks the page without a C++ compile
// error.
EMSCRIPTEN_BINDINGS(zorvex_page) {
  using zorvex::PageCalculator;
  // Embind passes the object as the first argument when a free function is bound with function, so
  // the script calls details and typeLinearRequest without naming the calculator. The latter binds
  // the free function because the member of that name takes a TravelInputs, a type not registered
  // here.
  emscripten::class_<PageCalculator>("Calculator")
      .constructor<const std::string&>()
      .class_function("fieldCount", &PageCalculator::FieldCount)
      .class_function("fieldName", &PageCalculator::FieldName)
      .class_function("fieldKind", &PageCalculator::FieldKind)
      .class_function("choiceItemCount", &PageCalculator::ChoiceItemCount)
      .class_function("choiceItem", &PageCalculator::ChoiceItem)
      .class_function("leftFromPreviousRunNote", &PageCalculator::LeftFromPreviousRunNote)
      .function("decimalSeparator", &PageCalculator::DecimalSeparator)
      .function("text", &PageCalculator::Text)
      .function("selectedIndex", &PageCalculator::SelectedIndex)
      .function("type", &PageCalculator::Type)
      .function("leave", &PageCalculator::Leave)
      .function("enter", &PageCalculator::Enter)
      .function("stepUp", &PageCalculator::StepUp)
      .function("stepDown", &PageCalculator::StepDown)
      .function("select", &PageCalculator::Select)
      .function("acceptsTyped", &PageCalculator::AcceptsTyped)
      .function("refusalHint", &PageCalculator::RefusalHint)
      .function("elide", &PageCalculator::Elide)
      .function("calculate", &PageCalculator::Calculate)
      .function("runNotice", &PageCalculator::RunNotice)
      .function("isLeftFromPreviousRun", &PageCalculator::IsLeftFromPreviousRun)
      .function("registers", &PageCalculator::Registers)
      .function("registerNotes", &PageCalculator::RegisterNotes)
      .function("details", &zorvex::DetailsOf)
      .function("typeLinearRequest", &zorvex::TypeLinearRequest)
      .function("linkFragment", &PageCalculator::LinkFragment)
      .function("openLink", &PageCalculator::OpenLink);
}
