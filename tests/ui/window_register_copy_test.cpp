// SPDX-License-Identifier: MIT
// The registers copied from the window, ready to paste: Ctrl+Shift+C and
// the context menu put the core's written forms of the window's calculator
// on the clipboard, confirm it in a tooltip that repeats the notes, and
// leave the window's layout alone.
#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QToolTip>

#include "RegisterCHeader.h"
#include "RegisterShellVariables.h"
#include "window_test_support.h"

namespace {

using zorvex::FieldId;

class WindowRegisterCopy : public WindowTest {
 protected:
  QAction* Action(const char* name) { return Control<QAction>(name); }
  static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
};

TEST_F(WindowRegisterCopy, CtrlShiftCCopiesTheCHeaderFromAnyField) {
  TypeInto(FieldId::EditMicrostepFreq, "1000");
  ClickCalculate();
  QGuiApplication::clipboard()->clear();
  // The focus is in a field: the shortcut is the window's all the same.
  TypeInto(FieldId::EditZvxRampDiv, "11");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Clipboard().toStdString(), zorvex::RegistersAsCHeader(Calc()).text);
  EXPECT_TRUE(Clipboard().contains("#define ZORVEX_VELOCITY 1049"));
  // What was typed stays as typed.
  EXPECT_EQ(Edit(FieldId::EditZvxRampDiv)->text(), "11");
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_TRUE(QToolTip::text().contains("C header copied to the clipboard"));
}

TEST_F(WindowRegisterCopy, TheContextMenuCopiesShellLines) {
  ASSERT_EQ(window_->contextMenuPolicy(), Qt::ActionsContextMenu);
  EXPECT_TRUE(window_->actions().contains(Action("ActionCopyShellLines")));
  EXPECT_TRUE(window_->actions().contains(Action("ActionCopyCHeader")));
  ClickCalculate();
  Action("ActionCopyShellLines")->trigger();
  EXPECT_EQ(Clipboard().toStdString(), zorvex::RegistersAsShellVariables(Calc()).text);
  EXPECT_TRUE(Clipboard().contains("ZORVEX_CLOCK_HZ=16000000\n"));
  EXPECT_TRUE(QToolTip::text().contains("shell lines copied to the clipboard"));
}

// Edits since the last Calculate: the copy holds what the registers give, and
// the tooltip says the window shows something else; a value the chip cannot
// hold is not written, and the tooltip says so, its text escaped.
TEST_F(WindowRegisterCopy, TheConfirmationRepeatsTheNotes) {
  ClickCalculate();
  TypeInto(FieldId::EditZvxVelocity, "3000");
  Action("ActionCopyCHeader")->trigger();
  EXPECT_TRUE(Clipboard().contains("#error \"ZORVEX_VELOCITY is not written"));
  const QString tip = QToolTip::text();
  EXPECT_TRUE(tip.contains("Not every value could be written")) << tip.toStdString();
  EXPECT_TRUE(tip.contains("Velocity: &quot;3000&quot; reads as 3000, outside 0..2047"))
      << tip.toStdString();
}

TEST_F(WindowRegisterCopy, TheLayoutStaysAsItIs) {
  const QSize size = window_->size();
  std::vector<QRect> boxes;
  for (const QGroupBox* group : window_->findChildren<QGroupBox*>())
    boxes.push_back(group->geometry());
  Action("ActionCopyCHeader")->trigger();
  EXPECT_EQ(window_->size(), size);
  std::size_t i = 0;
  for (const QGroupBox* group : window_->findChildren<QGroupBox*>())
    EXPECT_EQ(group->geometry(), boxes[i++]);
}

}  // namespace
