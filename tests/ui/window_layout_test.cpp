// The window's properties and layout: every control where the layout puts it,
// with its caption, the tab order walked with the Tab key, fonts that fit
// their boxes, accessible names and the button's glyph.
#include <QAccessible>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>

#include "CalculatorGlyph.h"
#include "FittedFont.h"
#include "window_test_support.h"

namespace {

struct Placement {
  const char* name;
  const char* parent;
  QRect geometry;
  const char* caption;  // nullptr: the control shows a field's text
};

const Placement kLayout[] = {
    {"GrpClockFreq", "FormZorvexCalc", {8, 8, 161, 57}, " Clock Frequency "},
    {"EditFClk", "GrpClockFreq", {16, 24, 81, 22}, nullptr},
    {"LblFClk", "GrpClockFreq", {104, 28, 13, 13}, "Hz"},
    {"GrpMotor", "FormZorvexCalc", {8, 72, 161, 57}, " Motor Parameter "},
    {"LblMotorFullSteps", "GrpMotor", {16, 26, 83, 13}, "Full Steps / Rev.:"},
    {"EditMotorFullSteps", "GrpMotor", {104, 24, 49, 22}, nullptr},
    {"GrpZorvex", "FormZorvexCalc", {8, 136, 161, 169}, " Zorvex Register Values "},
    {"LblZvxPulseDiv", "GrpZorvex", {16, 26, 51, 13}, "Pulse_Div:"},
    {"EditZvxPulseDiv", "GrpZorvex", {96, 24, 57, 22}, nullptr},
    {"LblZvxVelocity", "GrpZorvex", {16, 50, 40, 13}, "Velocity:"},
    {"EditZvxVelocity", "GrpZorvex", {96, 48, 57, 22}, nullptr},
    {"LblZvxRampDiv", "GrpZorvex", {16, 82, 53, 13}, "Ramp_Div:"},
    {"EditZvxRampDiv", "GrpZorvex", {96, 80, 57, 22}, nullptr},
    {"LblZvxAMax", "GrpZorvex", {16, 106, 30, 13}, "AMax:"},
    {"EditZvxAMax", "GrpZorvex", {96, 104, 57, 22}, nullptr},
    {"LblZvxMicrosteps", "GrpZorvex", {16, 138, 54, 13}, "Microsteps:"},
    {"CbZvxMicrosteps", "GrpZorvex", {96, 136, 57, 21}, nullptr},
    {"GrpPMulPDiv", "FormZorvexCalc", {8, 312, 161, 73}, " PMul/PDiv Values "},
    {"LblPMul", "GrpPMulPDiv", {16, 24, 27, 13}, "PMul:"},
    {"StaticPMul", "GrpPMulPDiv", {96, 24, 58, 17}, nullptr},
    {"LblPDiv", "GrpPMulPDiv", {16, 48, 26, 13}, "PDiv:"},
    {"StaticPDiv", "GrpPMulPDiv", {96, 48, 58, 17}, nullptr},
    {"GrpPhysUnits", "FormZorvexCalc", {184, 8, 257, 321}, " Physical Units "},
    {"LblMicrostepFreq", "GrpPhysUnits", {16, 26, 98, 13}, "Microstep Freq. [Hz]:"},
    {"EditMicrostepFreq", "GrpPhysUnits", {144, 24, 105, 22}, nullptr},
    {"LblFullstepFreq", "GrpPhysUnits", {16, 50, 93, 13}, "Full Step Freq. [Hz]:"},
    {"EditFullstepFreq", "GrpPhysUnits", {144, 48, 105, 22}, nullptr},
    {"LblRPS", "GrpPhysUnits", {16, 82, 100, 13}, "Revolutions per sec.:"},
    {"EditRPS", "GrpPhysUnits", {144, 80, 105, 22}, nullptr},
    {"LblRPM", "GrpPhysUnits", {16, 106, 99, 13}, "Revolutions per min.:"},
    {"EditRPM", "GrpPhysUnits", {144, 104, 105, 22}, nullptr},
    {"LblTimeToVelocity", "GrpPhysUnits", {16, 138, 121, 13}, "Time to reach velocity [s]:"},
    {"StaticTimeToVelocity", "GrpPhysUnits", {144, 136, 104, 17}, nullptr},
    {"LblFullstepsToVelocity", "GrpPhysUnits", {16, 162, 109, 13}, "Full steps to reach vel.:"},
    {"StaticFullstepsToVelocity", "GrpPhysUnits", {144, 160, 104, 17}, nullptr},
    {"LblMicrostepsToVelocity", "GrpPhysUnits", {16, 186, 119, 13}, "Micro steps to reach vel.:"},
    {"StaticMicrostepsToVelocity", "GrpPhysUnits", {144, 184, 104, 17}, nullptr},
    {"LblMicrostepsHz_s", "GrpPhysUnits", {16, 218, 121, 13}, "Accel. micro steps [Hz/s]:"},
    {"EditMicrostepHz_s", "GrpPhysUnits", {144, 216, 105, 22}, nullptr},
    {"EditFullstepsHz_s", "GrpPhysUnits", {16, 242, 109, 13}, "Accel. full steps [Hz/s]:"},
    {"EditFullstepHz_s", "GrpPhysUnits", {144, 240, 105, 22}, nullptr},
    {"LblRPS_s", "GrpPhysUnits", {16, 266, 103, 13}, "Acceleration [RPS/s]:"},
    {"EditRPS_s", "GrpPhysUnits", {144, 264, 105, 22}, nullptr},
    {"LblRPM_s", "GrpPhysUnits", {16, 290, 105, 13}, "Acceleration [RPM/s]:"},
    {"EditRPM_s", "GrpPhysUnits", {144, 288, 105, 22}, nullptr},
    {"BtnCalculate", "FormZorvexCalc", {192, 336, 241, 49}, "&Calculate"},
};

QString CaptionOf(const QWidget* control) {
  if (const auto* group = qobject_cast<const QGroupBox*>(control)) return group->title();
  if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  return {};
}

bool IsCaptionLabel(const QLabel* label) { return label->frameShape() == QFrame::NoFrame; }

}  // namespace

TEST_F(WindowTest, WindowIsAFixedSizeCentredWindowWithoutMaximize) {
  EXPECT_EQ(window_->objectName(), "FormZorvexCalc");
  EXPECT_EQ(window_->windowTitle(), "Zorvex Calculator");
  EXPECT_EQ(window_->size(), QSize(449, 393));
  EXPECT_EQ(window_->minimumSize(), window_->maximumSize());
  const Qt::WindowFlags flags = window_->windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
  const QPoint desktop_centre = window_->screen()->availableGeometry().center();
  EXPECT_LE((window_->geometry().center() - desktop_centre).manhattanLength(), 2);
  EXPECT_EQ(window_->palette().color(QPalette::Window), window_->palette().color(QPalette::Button));
}

TEST_F(WindowTest, EveryControlSitsWhereTheLayoutPutsIt) {
  for (const Placement& p : kLayout) {
    SCOPED_TRACE(p.name);
    const QWidget* control = Control(p.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget()->objectName(), p.parent);
    EXPECT_EQ(control->geometry(), p.geometry);
    if (p.caption != nullptr) {
      EXPECT_EQ(CaptionOf(control), p.caption);
    }
  }
  // Every control of the window is in the table: nothing extra is shown.
  int controls = 0;
  for (const QWidget* child : window_->findChildren<QWidget*>()) {
    const QString parent = child->parentWidget()->objectName();
    if (parent == "FormZorvexCalc" || parent.startsWith("Grp")) ++controls;
  }
  EXPECT_EQ(controls, static_cast<int>(std::size(kLayout)));
}

TEST_F(WindowTest, TabKeyVisitsTheInputsInLayoutOrder) {
  const QStringList expected = {"EditFClk",          "EditZvxPulseDiv",   "EditZvxVelocity",
                                "EditZvxRampDiv",    "EditZvxAMax",       "CbZvxMicrosteps",
                                "EditMicrostepFreq", "EditFullstepFreq",  "EditRPS",
                                "EditRPM",           "EditMicrostepHz_s", "EditFullstepHz_s",
                                "EditRPS_s",         "EditRPM_s",         "EditMotorFullSteps",
                                "BtnCalculate",      "EditFClk"};
  Control("EditFClk")->setFocus(Qt::TabFocusReason);
  QStringList visited = {FocusName()};
  for (int i = 1; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << FocusName();
  }
  EXPECT_EQ(visited, expected);
}

TEST_F(WindowTest, EveryCaptionFitsItsBox) {
  const QFontInfo face(window_->font());
  EXPECT_TRUE(fitted_font::PreferredFamilies().contains(face.family()))
      << face.family().toStdString();
  EXPECT_EQ(window_->font().pixelSize(), 11);
  EXPECT_EQ(Button()->font().pixelSize(), 16);
  for (const QLabel* label : window_->findChildren<QLabel*>()) {
    if (!IsCaptionLabel(label)) continue;
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
        << label->objectName().toStdString();
    EXPECT_GE(label->height(), QFontMetrics(label->font()).height() - 1)
        << label->objectName().toStdString();
  }
  for (const QGroupBox* group : window_->findChildren<QGroupBox*>()) {
    EXPECT_LT(QFontMetrics(group->font()).horizontalAdvance(group->title()), group->width())
        << group->objectName().toStdString();
  }
  const QFontMetrics button(Button()->font());
  EXPECT_LT(button.horizontalAdvance("Calculate") + 16, Button()->width());
}

TEST_F(WindowTest, FittingNarrowsTheFontOnlyAsFarAsNeeded) {
  QFont font = fitted_font::Preferred(11);
  const int natural = QFontMetrics(font).horizontalAdvance("Accel. micro steps [Hz/s]:");
  const QFont roomy = fitted_font::NarrowedToFit(font, {{"Accel. micro steps [Hz/s]:", natural}});
  EXPECT_EQ(roomy.stretch(), QFont::Unstretched);
  const QFont tight =
      fitted_font::NarrowedToFit(font, {{"Accel. micro steps [Hz/s]:", natural * 9 / 10}});
  EXPECT_LT(tight.stretch(), QFont::Unstretched);
  EXPECT_LE(QFontMetrics(tight).horizontalAdvance("Accel. micro steps [Hz/s]:"), natural * 9 / 10);
}

TEST_F(WindowTest, StaticResultsAreSunkenAndTheChoiceOnlySelects) {
  for (const char* name : {"StaticPMul", "StaticPDiv", "StaticTimeToVelocity",
                           "StaticFullstepsToVelocity", "StaticMicrostepsToVelocity"}) {
    const auto* result = Control<QLabel>(name);
    EXPECT_EQ(result->frameShape(), QFrame::Panel) << name;
    EXPECT_EQ(result->frameShadow(), QFrame::Sunken) << name;
    EXPECT_EQ(result->focusPolicy(), Qt::NoFocus) << name;
  }
  const auto* choice = Control<QComboBox>("CbZvxMicrosteps");
  EXPECT_FALSE(choice->isEditable());
  QStringList items;
  for (int i = 0; i < choice->count(); ++i) items << choice->itemText(i);
  EXPECT_EQ(items, QStringList({"1", "2", "4", "8", "16", "32", "64"}));
}

TEST_F(WindowTest, EachInputIsNamedForAssistiveTechnology) {
  for (const auto& spec : zorvex::FieldSpecs()) {
    QWidget* control = Control(spec.name);
    EXPECT_EQ(control->accessibleName(), spec.label) << spec.name;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(accessible, nullptr) << spec.name;
    // A drop-down list's name is its selected item on some platforms; its
    // label relation names it there.
    if (spec.kind != zorvex::FieldKind::Choice) {
      EXPECT_EQ(accessible->text(QAccessible::Name), spec.label) << spec.name;
    }
  }
  // Each caption label is the buddy of the control it names, so screen
  // readers relate the two.
  QAccessibleInterface* choice = QAccessible::queryAccessibleInterface(Control("CbZvxMicrosteps"));
  const auto labels = choice->relations(QAccessible::Label);
  QStringList label_names;
  for (const auto& [label, relation] : labels) label_names << label->text(QAccessible::Name);
  EXPECT_TRUE(label_names.contains("Microsteps:")) << label_names.join(", ").toStdString();
  EXPECT_EQ(Control<QLabel>("EditFullstepsHz_s")->buddy(), Control("EditFullstepHz_s"));
}

TEST_F(WindowTest, ResultsExposeTheirCaptionAsNameAndTheShownTextAsValue) {
  // Headless Qt has no active accessibility bridge, so the change events
  // themselves are not delivered here; the values after each run are.
  const char* const results[] = {"StaticPMul", "StaticPDiv", "StaticTimeToVelocity",
                                 "StaticFullstepsToVelocity", "StaticMicrostepsToVelocity"};
  for (const char* frequency : {"1000", "250000"}) {
    TypeInto(zorvex::FieldId::EditMicrostepFreq, frequency);
    QTest::mouseClick(Button(), Qt::LeftButton);
    for (const char* name : results) {
      SCOPED_TRACE(std::string(name) + " after " + frequency);
      const auto id = zorvex::FindField(name);
      ASSERT_TRUE(id.has_value());
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Control(name));
      ASSERT_NE(accessible, nullptr);
      EXPECT_EQ(accessible->role(), QAccessible::StaticText);
      EXPECT_EQ(accessible->text(QAccessible::Name), zorvex::SpecOf(*id).label);
      EXPECT_EQ(accessible->text(QAccessible::Value).toStdString(), window_->Calc().Text(*id));
      EXPECT_EQ(Control(name)->toolTip().toStdString(), window_->Calc().Text(*id));
    }
  }
}

TEST_F(WindowTest, WindowAndDesktopShowTheCalculatorIcon) {
  EXPECT_EQ(QGuiApplication::desktopFileName(), "org.zorvexcalc.ZorvexCalc");
  // Drawn from the scalable drawing at any size: the display is a light
  // green band near the top.
  for (const int size : {16, 64, 256}) {
    const QImage icon = window_->windowIcon().pixmap(size, size).toImage();
    ASSERT_EQ(icon.size(), QSize(size, size)) << size;
    const QRgb display = icon.pixel(size / 4, size * 3 / 16 + size / 32);
    EXPECT_GT(qGreen(display), qRed(display)) << size;
    EXPECT_GT(qGray(display), 128) << size;
  }
}

TEST_F(WindowTest, CalculateButtonHasAltCAndTheCalculatorGlyph) {
  EXPECT_EQ(Button()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_C));
  EXPECT_EQ(Button()->iconSize(), QSize(16, 16));
  const QIcon icon = Button()->icon();
  const QImage normal = icon.pixmap(16, 16, QIcon::Normal).toImage();
  const QImage disabled = icon.pixmap(16, 16, QIcon::Disabled).toImage();
  EXPECT_EQ(normal.size(), QSize(16, 16));
  EXPECT_NE(normal, disabled);
}

TEST(CalculatorGlyph, IsACalculatorWithADisplayAboveKeysAndAGreyCopy) {
  const QImage normal = calculator_glyph::Normal();
  const QImage greyed = calculator_glyph::Greyed();
  ASSERT_EQ(normal.size(), QSize(16, 16));
  ASSERT_EQ(greyed.size(), QSize(16, 16));
  // The display is a lit band in the upper rows, the keys light dots below.
  const QRgb display = normal.pixel(4, 3);
  EXPECT_GT(qGreen(display), qRed(display));
  EXPECT_GT(qGray(normal.pixel(3, 6)), qGray(normal.pixel(5, 6)));
  EXPECT_EQ(qAlpha(normal.pixel(0, 8)), 0);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const QRgb pixel = greyed.pixel(x, y);
      EXPECT_EQ(qAlpha(pixel), qAlpha(normal.pixel(x, y)));
      if (qAlpha(pixel) == 0) continue;
      EXPECT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel));
      EXPECT_GE(qGray(pixel), 128);
    }
  }
}
