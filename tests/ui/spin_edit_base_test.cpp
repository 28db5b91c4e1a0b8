// SPDX-License-Identifier: MIT
// What both spin fields share: the key filter, what counts as leaving the
// field, selection on entering, the context menu and the geometry.
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QMenu>
#include <QStyleOptionFrame>

#include "FloatSpinEdit.h"
#include "spin_test_support.h"

namespace {

using SpinEditBaseTest = SpinFieldTest<TFloatSpinEdit>;

// The menu entry whose caption starts with this one ("&Paste").
QAction* MenuAction(QMenu* menu, const char* caption) {
  // Qt may append a shortcut to the caption after a tab, so only the start is compared. The first
  // match wins, and no match gives null.
  for (QAction* action : menu->actions())
    if (action->text().startsWith(QLatin1String(caption))) return action;
  return nullptr;
}

// Present and enabled (a read-only line edit leaves editing entries out).
bool Offered(QMenu* menu, const char* caption) {
  const QAction* action = MenuAction(menu, caption);
  return action && action->isEnabled();
}

// The codes 22, 3 and 27 pass in both states, 8 only while the editor is enabled, 13 and 127 in
// neither. The comma is refused because this field's separator is the point.
TEST_F(SpinEditBaseTest, AcceptsCharFiltersByEditorEnabled) {
  struct Case {
    char16_t c;
    bool editable;
    bool disabled;
  };
  const Case cases[] = {
      {u'0', true, false},  {u'9', true, false},  {u'+', true, false},  {u'-', true, false},
      {u'.', true, false},  {u',', false, false}, {u'e', false, false}, {u'E', false, false},
      {u' ', false, false}, {u'a', false, false}, {13, false, false},   {8, true, false},
      {22, true, true},     {3, true, true},      {27, true, true},     {127, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.c));
    // The case before left the editor disabled, so both states are set afresh for each character.
    edit_->SetEditorEnabled(true);
    EXPECT_EQ(edit_->AcceptsChar(QChar(c.c)), c.editable);
    edit_->SetEditorEnabled(false);
    EXPECT_EQ(edit_->AcceptsChar(QChar(c.c)), c.disabled);
  }
}

// The "x" and the blank are dropped with a beep each, which leaves "123". The count is still 2 at
// the end, so selecting all and deleting did not beep.
TEST_F(SpinEditBaseTest, RefusedKeysBeepAndAreDropped) {
  Type("1x2 3");
  EXPECT_EQ(edit_->text(), "123");
  EXPECT_EQ(Beeps(), 2);
  // Shortcuts and keys without a character pass the filter.
  QTest::keyClick(edit_, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(edit_->selectedText(), "123");
  QTest::keyClick(edit_, Qt::Key_Delete);
  EXPECT_EQ(edit_->text(), "");
  EXPECT_EQ(Beeps(), 2);
}

// Moving to another control rewrites the text; losing the focus to another window, a popup or a
// menu bar does not, since the user may come back and go on typing.
TEST_F(SpinEditBaseTest, OnlyFocusMovingWithinTheWindowRewrites) {
  struct Case {
    Qt::FocusReason reason;
    bool rewrites;
  };
  const Case cases[] = {{Qt::TabFocusReason, true},      {Qt::BacktabFocusReason, true},
                        {Qt::MouseFocusReason, true},    {Qt::OtherFocusReason, true},
                        {Qt::ShortcutFocusReason, true}, {Qt::ActiveWindowFocusReason, false},
                        {Qt::PopupFocusReason, false},   {Qt::MenuBarFocusReason, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    edit_->setText("1.50");
    // Widget and field both go back to "1.50", so that the "1.5" of an earlier case cannot pass
    // for a rewrite in this one.
    edit_->Field().SetText("1.50");
    // Sending the event directly lets the test choose the reason, which real focus changes would
    // not allow for every case.
    QFocusEvent focus_out(QEvent::FocusOut, c.reason);
    QCoreApplication::sendEvent(edit_, &focus_out);
    EXPECT_EQ(edit_->text(), c.rewrites ? "1.5" : "1.50");
  }
}

// The same rule with a real click: the focus truly moves, and Qt supplies the reason.
TEST_F(SpinEditBaseTest, ClickingAnotherControlLeavesTheField) {
  PasteOver("1.50");
  QTest::mouseClick(other_, Qt::LeftButton);
  ASSERT_TRUE(other_->hasFocus());
  EXPECT_EQ(edit_->text(), "1.5");
}

TEST_F(SpinEditBaseTest, TabLeavesTheField) {
  PasteOver("1.50");
  QTest::keyClick(edit_, Qt::Key_Tab);
  ASSERT_FALSE(edit_->hasFocus());
  EXPECT_EQ(edit_->text(), "1.5");
}

TEST_F(SpinEditBaseTest, TheContextMenuDoesNotLeaveTheField) {
  PasteOver("1.50");
  QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                            edit_->mapToGlobal(QPoint(5, 5)));
  // The call returns with the menu still open, which the popup check below needs; a menu run in
  // its own event loop would hold the test here.
  QCoreApplication::sendEvent(edit_, &request);
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(edit_->text(), "1.50");
  popup->close();
  // The headless platform does not hand the activation back by itself.
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  EXPECT_TRUE(edit_->hasFocus());
  EXPECT_EQ(edit_->text(), "1.50");
  EXPECT_EQ(Changes(), 1);  // the paste only
}

// Paste and Cut need an enabled editor and a field that is not read-only. Copy changes nothing, so
// it is offered in every case.
TEST_F(SpinEditBaseTest, ContextMenuPasteAndCutObeyEditorEnabledAndReadOnly) {
  struct Case {
    bool editor_enabled;
    bool read_only;
    bool allowed;
  };
  const Case cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
  // Qt greys out Paste when the clipboard has no text, and Cut and Copy when nothing is selected.
  // The clipboard text, the value and the selection rule those causes out, leaving only the two
  // flags.
  QApplication::clipboard()->setText("42");
  edit_->SetValue(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.editor_enabled);
    SCOPED_TRACE(c.read_only);
    edit_->SetEditorEnabled(c.editor_enabled);
    edit_->setReadOnly(c.read_only);
    edit_->selectAll();
    // The caller owns the menu, so each round frees its own.
    std::unique_ptr<QMenu> menu(edit_->CreateContextMenu());
    EXPECT_EQ(Offered(menu.get(), "&Paste"), c.allowed);
    EXPECT_EQ(Offered(menu.get(), "Cu&t"), c.allowed);
    EXPECT_TRUE(Offered(menu.get(), "&Copy"));
  }
  // The last case left the field read-only, which would keep Paste out of the menu.
  edit_->SetEditorEnabled(true);
  edit_->setReadOnly(false);
  edit_->selectAll();
  std::unique_ptr<QMenu> menu(edit_->CreateContextMenu());
  // The whole text is selected, so the paste replaces the 7 and gives "42", not "742". The check
  // reads the field behind the widget to show that the paste got that far.
  MenuAction(menu.get(), "&Paste")->trigger();
  EXPECT_EQ(edit_->Field().Text(), "42");
}

// A click on the text puts the cursor where the user pointed, so it must not select everything.
// Selection happens only on entering, hence a Leave before each further try.
TEST_F(SpinEditBaseTest, EnteringSelectsAllUnlessClickedOrAutoSelectIsOff) {
  edit_->SetValue(123);
  Focus();
  EXPECT_EQ(edit_->selectedText(), "123");

  Leave();
  QTest::mouseClick(edit_, Qt::LeftButton, {}, QPoint(10, 10));
  ASSERT_TRUE(edit_->hasFocus());
  EXPECT_FALSE(edit_->hasSelectedText());

  Leave();
  edit_->SetAutoSelect(false);
  Focus();
  EXPECT_FALSE(edit_->hasSelectedText());
}

// The right margin is the button's width and two pixels more, so that long text does not run
// beneath the buttons.
TEST_F(SpinEditBaseTest, EditAreaLeavesRoomForTheButtons) {
  EXPECT_EQ(edit_->textMargins().right(), SpinButton::kInitialWidth + 2);
}

TEST_F(SpinEditBaseTest, ButtonsSitInsideTheFrameAtTheRightEdge) {
  // Ten pixels above the minimum, so the field does not raise the height and the expected numbers
  // hold.
  const int height = edit_->MinimumHeight() + 10;
  edit_->resize(105, height);
  QStyleOptionFrame frame;
  frame.initFrom(edit_);
  const int line = edit_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit_);
  // The frame's width comes from the style, so it is measured. For a width of 2, the button starts
  // at x = 2 + 105 - 15 - 5 = 87 and y = 2. Without a frame, the button touches the right edge and
  // sits one pixel down.
  EXPECT_EQ(edit_->Button()->geometry(), QRect(line + 105 - 15 - 5, line, 15, height - 5));

  edit_->setFrame(false);
  edit_->resize(100, height);
  EXPECT_EQ(edit_->Button()->geometry(), QRect(100 - 15, 1, 15, height - 3));
}

// A height of 5 is too small and is replaced by the minimum. The button is laid out from the
// corrected height, 5 pixels less with the frame on, not from the one asked for.
TEST_F(SpinEditBaseTest, HeightIsRaisedToTheMinimum) {
  edit_->resize(105, 5);
  EXPECT_EQ(edit_->height(), edit_->MinimumHeight());
  EXPECT_EQ(edit_->Button()->height(), edit_->MinimumHeight() - 5);
}

TEST_F(SpinEditBaseTest, MinimumHeightFollowsTheFont) {
  QFont big = edit_->font();
  big.setPixelSize(60);
  edit_->setFont(big);
  const QFontMetrics own(big);
  const QFontMetrics system(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
  const int own_height = own.ascent() + own.descent();
  const int system_height = system.ascent() + system.descent();
  // Makes sure the system font is the smaller one, as the sum below takes the quarter from it.
  // With heights of 70 and 17, that sum is 70 + 4 + 4 + 2 = 80, the quarter being rounded down.
  ASSERT_LT(system_height, own_height);
  // A quarter of the smaller of the two character heights, four thin borders
  // and two pixels.
  EXPECT_EQ(edit_->MinimumHeight(), own_height + system_height / 4 + 4 + 2);
}

}  // namespace
