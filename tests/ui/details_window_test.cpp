// SPDX-License-Identifier: MIT
// The Details companion window: opened by F2 and by the calculator window's
// context menu, placed beside the calculator without covering it, showing
// after every Calculate the core's own figures, and typing requests in
// millimetres into the calculator as real edits.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QScreen>

#include "DetailsTable.h"
#include "DetailsWindow.h"
#include "window_test_support.h"

namespace {

using zorvex::FieldId;

// Reaches the Details window through the calculator window and finds its controls by object name,
// so renaming one there breaks these tests. Lookups are repeated on each call, and a missing
// control is reported by its name.
class DetailsWindowTest : public WindowTest {
 protected:
  // Null until the window is first opened.
  DetailsWindow* Details() { return window_->Details(); }
  DetailsTable* Table(const char* name) {
    auto* table = Details()->findChild<DetailsTable*>(name);
    EXPECT_NE(table, nullptr) << name;
    return table;
  }
  QString Cell(const char* table, int row, int column) {
    const QTableWidgetItem* cell = Table(table)->item(row, column);
    return cell ? cell->text() : QString("<none>");
  }
  template <class W>
  W* DetailsControl(const char* name) {
    auto* control = Details()->findChild<W*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  static QString Q(const zorvex::Figure& figure) { return QString::fromStdString(figure.text); }

  void ExpectBesideTheCalculator() {
    ASSERT_NE(Details(), nullptr);
    EXPECT_TRUE(Details()->isVisible());
    // Frame geometry includes the title bar and borders, so the frames may not overlap either.
    EXPECT_FALSE(Details()->frameGeometry().intersects(window_->frameGeometry()))
        << "details " << Details()->frameGeometry().x() << "," << Details()->frameGeometry().y()
        << " " << Details()->frameGeometry().width() << "x" << Details()->frameGeometry().height();
    EXPECT_TRUE(window_->screen()->availableGeometry().contains(Details()->frameGeometry()));
  }
};

TEST_F(DetailsWindowTest, F2OpensItBesideTheCalculator) {
  EXPECT_EQ(Details(), nullptr);
  // The key goes to an input field, as it would while the user is typing; the field must not keep
  // F2 for itself.
  QTest::keyClick(Edit(FieldId::EditRPS), Qt::Key_F2);
  ExpectBesideTheCalculator();
  EXPECT_FALSE(Details()->isModal());
  EXPECT_EQ(Details()->windowTitle(), "Details – Zorvex Calculator");
  // A second F2 brings the same window back.
  DetailsWindow* first = Details();
  // Closing must hide the window and not destroy it, since the same pointer is expected back.
  Details()->close();
  QTest::keyClick(window_.get(), Qt::Key_F2);
  EXPECT_EQ(Details(), first);
  EXPECT_TRUE(first->isVisible());
}

// In a corner of the screen, the calculator has room on two sides; the
// Details window takes one of them, level with the calculator's edge.
TEST_F(DetailsWindowTest, WithRoomBesideItGoesThere) {
  window_->move(window_->screen()->availableGeometry().topLeft());
  window_->OpenDetails();
  ExpectBesideTheCalculator();
  const QRect details = Details()->frameGeometry(), calculator = window_->frameGeometry();
  // QRect::right() is the last column inside the rectangle: a calculator 400 wide at x 0 has
  // right() 399, so a window starting at 400 touches it and still counts as beside it.
  const bool right = details.left() > calculator.right() && details.top() == calculator.top();
  const bool below = details.top() > calculator.bottom() && details.left() == calculator.left();
  EXPECT_TRUE(right || below);
}

TEST_F(DetailsWindowTest, TheContextMenuOfTheWindowOpensIt) {
  // The menu runs its own event loop inside sendEvent below, so the code that operates it has to
  // be queued beforehand. Closing the menu at the end lets sendEvent return.
  QTimer::singleShot(50, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->actions().isEmpty());
    EXPECT_EQ(menu->actions().first()->shortcut(), QKeySequence(Qt::Key_F2));
    menu->actions().first()->trigger();
    menu->close();
  });
  auto* group = Control<QGroupBox>("GrpPhysUnits");
  // Sent to a group box, not the window: the event has to travel up to the parent for the window's
  // menu to appear.
  QContextMenuEvent event(QContextMenuEvent::Mouse, {10, 10}, group->mapToGlobal(QPoint(10, 10)));
  QApplication::sendEvent(group, &event);
  ExpectBesideTheCalculator();
}

// Every figure shown is the core's text for the calculator as it stands.
TEST_F(DetailsWindowTest, AfterEachCalculateItShowsTheCoresFigures) {
  // Opened before any calculation, so that the figures below can only come from a refresh on
  // Calculate.
  window_->OpenDetails();
  DetailsControl<QLineEdit>("DetailsLead")->setText("5");
  DetailsControl<QLineEdit>("DetailsMoveDistance")->setText("0.5");
  for (const auto& [field, text] : {std::pair{FieldId::EditMicrostepFreq, "1000"},
                                    std::pair{FieldId::EditMicrostepHz_s, "1000"}}) {
    TypeInto(field, text);
    ClickCalculate();
    // Computed from the calculator after the run and from the window's own inputs, so both sides
    // start from the same values.
    const zorvex::Details core = zorvex::ComputeDetails(Calc(), Details()->Inputs());
    const std::size_t pulse_div = std::stoul(Text(FieldId::EditZvxPulseDiv));
    // The velocity table has a row per pulse divider, starting at 0, so the divider is also the
    // row index.
    const int row = static_cast<int>(pulse_div);
    EXPECT_EQ(Cell("DetailsVelocityRanges", row, 1),
              Q(core.ranges.velocity[pulse_div].slowest.microstep));
    EXPECT_EQ(Cell("DetailsVelocityRanges", row, 8),
              Q(core.ranges.velocity[pulse_div].fastest.per_minute));
    EXPECT_EQ(Cell("DetailsVelocityRanges", row, 9), "current");
    // Some other row must be unmarked: row 0, or row 1 when row 0 is the current one.
    EXPECT_EQ(Cell("DetailsVelocityRanges", row == 0 ? 1 : 0, 9), "");
    EXPECT_EQ(Cell("DetailsAccelerationRanges", 15, 9),
              core.ranges.acceleration[15].time_to_velocity
                  ? Q(*core.ranges.acceleration[15].time_to_velocity)
                  : "not reached");
    // The lines below index the first request, so an empty list has to stop the test here.
    ASSERT_FALSE(core.requests.requests.empty());
    EXPECT_EQ(Cell("DetailsRequests", 0, 1), Q(core.requests.requests[0].requested));
    // Just the start is compared, because the cell may go on after the figure.
    EXPECT_TRUE(Cell("DetailsRequests", 1, 1).startsWith(Q(core.requests.requests[0].result)));
    EXPECT_EQ(Cell("DetailsLinearFigures", 1, 1), Q(core.linear.velocity));
    EXPECT_EQ(Cell("DetailsProfileFigures", 0, 1), Q(core.profile.velocity));
    EXPECT_EQ(Cell("DetailsProfileCorners", 1, 0), core.profile.corners.size() > 1
                                                       ? Q(core.profile.corners[1].time)
                                                       : QString("<none>"));
  }
  // Fixed texts after the loop, so that the window and ComputeDetails cannot agree on a wrong
  // figure unnoticed.
  EXPECT_EQ(Cell("DetailsRequests", 0, 1), "1000");
  EXPECT_EQ(Cell("DetailsVelocityRanges", 8, 9), "current");
}

TEST_F(DetailsWindowTest, ARequestInMillimetresIsTypedIntoTheCalculator) {
  window_->OpenDetails();
  DetailsControl<QLineEdit>("DetailsLead")->setText("4");
  QLineEdit* request = DetailsControl<QLineEdit>("DetailsMmPerSecond");
  request->setText("10");
  QTest::keyClick(request, Qt::Key_Return);
  // With a lead of 4 mm per revolution, 10 mm/s is 10 / 4 = 2.5 revolutions per second.
  EXPECT_EQ(Edit(FieldId::EditRPS)->text(), "2.5");
  EXPECT_EQ(Text(FieldId::EditRPS), "2.5");
  // The field must be in the change queue like one edited by hand; writing its text alone would
  // not make it a request for the next Calculate.
  EXPECT_NE(std::find(Calc().ChangeQueue().begin(), Calc().ChangeQueue().end(), FieldId::EditRPS),
            Calc().ChangeQueue().end());
  ClickCalculate();
  EXPECT_EQ(Cell("DetailsRequests", 0, 1), "2.5");

  // What cannot be typed is said, and nothing is typed.
  DetailsControl<QLineEdit>("DetailsMmPerSecondSquared")->setText("fast");
  QTest::mouseClick(DetailsControl<QPushButton>("DetailsTypeAcceleration"), Qt::LeftButton);
  EXPECT_EQ(DetailsControl<QLabel>("DetailsLinearRequestNote")->text(),
            "The acceleration in mm/s² is not a number.");
  // The Calculate above has used up the queue, so an entry here would mean that the refused text
  // was typed after all.
  EXPECT_TRUE(Calc().ChangeQueue().empty());
}

TEST_F(DetailsWindowTest, CellsAreCopiedAsText) {
  window_->OpenDetails();
  DetailsTable* ranges = Table("DetailsVelocityRanges");
  ranges->setFocus();
  ranges->setCurrentCell(0, 0);
  // Shift+Right extends the selection from the first cell to its neighbour; the copy then holds
  // both, separated by a tab.
  QTest::keyClick(ranges, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(ranges, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "0\t244.140625");
}

TEST_F(DetailsWindowTest, TheCalculatorWindowKeepsItsSize) {
  const QSize before = window_->size();
  window_->OpenDetails();
  EXPECT_EQ(window_->size(), before);
  // Under this policy Qt builds the context menu from the window's own actions, which is where the
  // F2 entry comes from.
  EXPECT_EQ(window_->contextMenuPolicy(), Qt::ActionsContextMenu);
}

}  // namespace
