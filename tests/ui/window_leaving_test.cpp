// SPDX-License-Identifier: MIT
// What a person sees is what the calculation uses: leaving a field shows the
// value a run will read, and a run that reads a text that is not a number
// says so in the window's notice.
#include <QClipboard>

#include "RunNotice.h"
#include "window_test_support.h"

using F = zorvex::FieldId;

namespace {

class LeavingTest : public WindowTest {
 protected:
  // Pastes over the field's whole text, as a user may paste anything.
  void PasteInto(F id, const QString& text) {
    QLineEdit* edit = Edit(id);
    QTest::mouseClick(edit, Qt::LeftButton, {}, {6, edit->height() / 2});
    ASSERT_EQ(QApplication::focusWidget(), edit);
    edit->selectAll();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Text(id), text.toStdString());
  }
};

struct LeaveCase {
  F field;
  QString pasted;
  const char* shown;
};

TEST_F(LeavingTest, LeavingAFieldShowsTheValueTheCalculationWillUse) {
  const LeaveCase cases[] = {
      {F::EditFClk, "abc", "1"},
      {F::EditFClk, "", "1"},
      {F::EditFClk, "12\n34", "1"},
      {F::EditFClk, "16000000000", "16000000"},
      {F::EditFClk, "1600000000", "16000000"},
      {F::EditMotorFullSteps, QString(10000, '9'), "2147483647"},
      {F::EditMotorFullSteps, "-" + QString(10000, '9'), "1"},
      {F::EditZvxPulseDiv, "40", "15"},
      {F::EditRPM, "1e400", "29985352"},
      {F::EditRPM, "300,5", "0"},
      // In range: kept as typed.
      {F::EditMotorFullSteps, "$10", "$10"},
      {F::EditMotorFullSteps, "007", "007"},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(std::string(zorvex::SpecOf(c.field).name) + " " + c.pasted.left(20).toStdString());
    PasteInto(c.field, c.pasted);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), Edit(c.field));
    EXPECT_EQ(Edit(c.field)->text(), c.shown);
    EXPECT_EQ(Text(c.field), c.shown);
  }
}

TEST_F(LeavingTest, ARunThatReadsATextStillBeingEditedSaysWhatItUsed) {
  PasteInto(F::EditFClk, "abc");
  PressAltC();
  // Alt+C does not leave the field: the text stays as typed.
  ASSERT_NE(window_->focusWidget(), nullptr);
  EXPECT_EQ(window_->focusWidget()->objectName(), "EditFClk");
  EXPECT_EQ(Edit(F::EditFClk)->text(), "abc");
  QMessageBox* notice = window_->UnreachedNotice();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->isVisible());
  EXPECT_EQ(notice->text().toStdString(), zorvex::RunNoticeText(Calc()));
  EXPECT_TRUE(notice->text().startsWith(
      "Clock Frequency [Hz] holds \"abc\", which is not an integer; the calculation used 1."))
      << notice->text().toStdString();

  // The user closes it, leaves the field and runs again: the field shows
  // what was used, and nothing more is said.
  QTest::mouseClick(notice->button(QMessageBox::Ok), Qt::LeftButton);
  QTRY_COMPARE(window_->UnreachedNotice(), nullptr);
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  QTest::keyClick(Edit(F::EditFClk), Qt::Key_Tab);
  EXPECT_EQ(Edit(F::EditFClk)->text(), "1");
  ClickCalculate();
  EXPECT_EQ(window_->UnreachedNotice(), nullptr);
}

}  // namespace
