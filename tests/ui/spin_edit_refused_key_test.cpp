// SPDX-License-Identifier: MIT
// A refused key is seen at the field, not only heard: the field's background
// flashes, and where the key is another locale's decimal separator a hint
// below the field names this locale's one, without taking the focus.
#include <QImage>
#include <QInputMethodEvent>

#include "FieldHint.h"
#include "FloatSpinEdit.h"
#include "spin_test_support.h"

namespace {

using RefusedKeyTest = SpinFieldTest<TFloatSpinEdit>;

// The background's colour inside the frame, clear of the short text.
QColor Background(SpinEditBase* edit) {
  const QImage image = edit->grab().toImage();
  const qreal scale = image.devicePixelRatio();
  const QPoint inside(edit->TextArea().center().x(), 3);
  return image.pixelColor(QPointF(inside * scale).toPoint());
}

TEST_F(RefusedKeyTest, EveryRefusedKeyFlashesTheBackgroundForAMoment) {
  Focus();
  const QColor normal = Background(edit_);
  ASSERT_NE(normal, QColor::fromRgb(SpinEditBase::kFlashColour));
  for (const char* refused : {"x", " ", "e"}) {
    SCOPED_TRACE(refused);
    QTest::keyClicks(edit_, refused);
    EXPECT_TRUE(edit_->FlashTimer()->isActive());
    EXPECT_EQ(Background(edit_), QColor::fromRgb(SpinEditBase::kFlashColour));
    FireTimer(edit_->FlashTimer());
    EXPECT_EQ(Background(edit_), normal);
  }
  // Accepted keys neither beep nor flash.
  ResetSpies();
  QTest::keyClicks(edit_, "1.5");
  EXPECT_EQ(Beeps(), 0);
  EXPECT_FALSE(edit_->FlashTimer()->isActive());
}

TEST_F(RefusedKeyTest, EnterInTheFieldFlashesWithItsBeep) {
  Type("2");
  ResetSpies();
  Press(Qt::Key_Return);
  EXPECT_EQ(Beeps(), 1);
  EXPECT_TRUE(edit_->FlashTimer()->isActive());
}

struct SeparatorCase {
  QLocale::Language language;
  const char* typed;
  const char* hint;  // empty: none
};

class SeparatorHintTest : public RefusedKeyTest,
                          public ::testing::WithParamInterface<SeparatorCase> {
 protected:
  // The field under test takes its separator from the locale it is made in.
  TFloatSpinEdit* MakeEdit(QWidget* parent) override {
    const zorvex::testing::ScopedDefaultLocale locale{QLocale(GetParam().language)};
    return new TFloatSpinEdit(parent);
  }
};

TEST_P(SeparatorHintTest, TheOtherSeparatorNamesThisOneAtTheField) {
  const SeparatorCase& c = GetParam();
  Type("300");
  QTest::keyClicks(edit_, c.typed);
  QTest::keyClicks(edit_, "5");
  EXPECT_EQ(edit_->text(), "3005");  // the filter itself is unchanged
  EXPECT_EQ(Beeps(), 1);
  FieldHint* hint = edit_->Hint();
  if (QString(c.hint).isEmpty()) {
    EXPECT_TRUE(hint == nullptr || !hint->isVisible());
    return;
  }
  ASSERT_NE(hint, nullptr);
  ASSERT_TRUE(hint->isVisible());
  EXPECT_EQ(hint->text(), c.hint);
  // Just below the field, and typing went on there.
  const QRect field(edit_->mapToGlobal(QPoint(0, 0)), edit_->size());
  EXPECT_GE(hint->geometry().top(), field.bottom());
  EXPECT_LE(hint->geometry().top(), field.bottom() + 10);
  EXPECT_EQ(QApplication::focusWidget(), edit_);
  EXPECT_TRUE(hint->windowFlags() & Qt::WindowDoesNotAcceptFocus);
  // It goes by itself, or with the focus.
  FireTimer(hint->HideTimer());
  EXPECT_FALSE(hint->isVisible());
  QTest::keyClicks(edit_, c.typed);
  ASSERT_TRUE(hint->isVisible());
  Leave();
  EXPECT_FALSE(hint->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    , SeparatorHintTest,
    ::testing::Values(SeparatorCase{QLocale::English, ",", "Decimal separator here is \".\""},
                      SeparatorCase{QLocale::German, ".", "Decimal separator here is \",\""},
                      SeparatorCase{QLocale::English, "'", ""},
                      SeparatorCase{QLocale::German, "e", ""}));

TEST_F(RefusedKeyTest, AnInputMethodsSeparatorGetsTheHintToo) {
  Focus();
  QInputMethodEvent commit;
  commit.setCommitString("2,5");
  QApplication::sendEvent(edit_, &commit);
  EXPECT_EQ(edit_->text(), "25");
  EXPECT_EQ(Beeps(), 1);
  EXPECT_TRUE(edit_->FlashTimer()->isActive());
  ASSERT_NE(edit_->Hint(), nullptr);
  ASSERT_TRUE(edit_->Hint()->isVisible());
  EXPECT_EQ(edit_->Hint()->text(), "Decimal separator here is \".\"");
}

}  // namespace
