// SPDX-License-Identifier: MIT
// The top-level fault handler: what ends an event handler is shown in a modal
// error box and goes no further.
#include <stdexcept>

#include "Arithmetic.h"
#include "FaultReporting.h"
#include "window_test_support.h"

TEST(FaultReporting, ShowsAFaultInAModalErrorBoxAndSwallowsIt) {
  QGuiApplication::setApplicationDisplayName("Zorvex Calculator");
  ModalBoxCloser closer;
  bool handled = true;
  EXPECT_NO_THROW(handled = fault_reporting::RunReportingFaults([]() -> bool {
                    throw zorvex::ArithmeticFault(zorvex::FaultKind::Overflow);
                  }));
  EXPECT_FALSE(handled);
  ASSERT_EQ(closer.Seen().size(), 1u);
  const SeenBox& box = closer.Seen().front();
  EXPECT_EQ(box.title, "Zorvex Calculator");
  EXPECT_EQ(box.text, "Floating point overflow");
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(box.buttons, QMessageBox::Ok);
  EXPECT_TRUE(box.application_modal);
}

TEST(FaultReporting, NamesFaultsThatCarryNoMessageOfTheirOwn) {
  EXPECT_EQ(fault_reporting::FaultMessage(std::make_exception_ptr(std::runtime_error("boom"))),
            "boom");
  EXPECT_EQ(fault_reporting::FaultMessage(std::make_exception_ptr(42)),
            "An unexpected error occurred.");
}

TEST(FaultReporting, WorkThatEndsNormallyShowsNothing) {
  ModalBoxCloser closer;
  EXPECT_TRUE(fault_reporting::RunReportingFaults([] { return true; }));
  EXPECT_FALSE(fault_reporting::RunReportingFaults([] { return false; }));
  QTest::qWait(30);
  EXPECT_TRUE(closer.Seen().empty());
}
