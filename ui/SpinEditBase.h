// SPDX-License-Identifier: MIT
// What the two spin fields share: a single-line edit showing one calculator
// field, with an up/down button pair at its right edge.
//
// The widget is a view of its field: the field's text is the one truth. User
// edits replace the field's text, and every change of the field's text (typed,
// pasted, stepped or written by the program) shows in the edit and raises
// Change. Reading, writing, clamping and stepping are the field's own rules;
// the widget adds the keys, the buttons, the key filter with its beep, the
// focus rules and the geometry. While it is not being edited, a text wider
// than the edit area is drawn fitted (smaller, else elided) and is whole in
// the tooltip.
//
// Every beep is seen as well as heard: the field's background flashes for
// kFlashMs (many desktops have no bell). A refused key that is another
// locale's decimal separator also shows a hint below the field naming this
// locale's one.
#pragma once

#include <QLineEdit>
#include <QTimer>
#include <memory>
#include <optional>

#include "Field.h"
#include "FittedNumber.h"

class FieldHint;
class QMenu;
class SpinButton;

class SpinEditBase : public QLineEdit {
  Q_OBJECT

 public:
  static constexpr int kFlashMs = 200;
  // The flash's background, as the page's.
  static constexpr QRgb kFlashColour = 0xffffb4b4;

  ~SpinEditBase() override;

  zorvex::Field& Field() { return *field_; }
  const zorvex::Field& Field() const { return *field_; }

  // The field's settings as a component. The window keeps their defaults
  // (both on); only the tests change them.
  //
  // When false, typed characters (code 32 and above) and backspace are
  // refused and paste and cut are ignored; stepping still works.
  bool EditorEnabled() const { return editor_enabled_; }
  void SetEditorEnabled(bool enabled) { editor_enabled_ = enabled; }
  // Gaining the focus selects the whole text, unless a left click gives it.
  bool AutoSelect() const { return auto_select_; }
  void SetAutoSelect(bool auto_select) { auto_select_ = auto_select; }

  // The key filter: "+", "-", digits, the decimal separator and control
  // characters other than carriage return.
  bool AcceptsChar(QChar c) const;
  // One step up or down through the field; a read-only field only beeps.
  void StepUp();
  void StepDown();

  // The button pair, for the tests: they click it and check where it sits.
  SpinButton* Button() const { return button_; }
  // The lowest height that shows the font whole.
  int MinimumHeight() const;

  // The rectangle the text is drawn in, and the text and font drawn there
  // while the field is not being edited.
  QRect TextArea() const;
  const fitted_number::Drawn& Drawn() const;

  // The standard edit menu with Paste and Cut disabled where they may not
  // edit the text.
  QMenu* CreateContextMenu();

  // Marks the text as left from the previous run (dimmed, said so in the
  // tooltip and the accessible description) or clears the mark. The window
  // sets it after each run and on each change of the field.
  void SetLeftFromPreviousRun(bool left);
  bool LeftFromPreviousRun() const { return left_from_previous_run_; }

  // The sign of the last beep, for the tests: the flash (its timer running)
  // and the separator hint (null until the first is shown).
  QTimer* FlashTimer() { return &flash_timer_; }
  FieldHint* Hint() const { return hint_; }

 signals:
  void Change();  // the field's text changed
  void Beeped();  // every beep, so that the tests can count them

 protected:
  // field == nullptr: the widget owns a field of its own of this kind.
  SpinEditBase(zorvex::Field* field, zorvex::FieldKind kind, QWidget* parent);

  // The beep, seen as a flash.
  void Beep();

  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  static std::unique_ptr<zorvex::Field> OwnField(zorvex::FieldKind kind);

  bool ClipboardEditAllowed() const { return editor_enabled_ && !isReadOnly(); }
  bool FilterTypedChar(QKeyEvent* event);
  // Beeps for refused typed text; hints where it holds another separator.
  void Refuse(const QString& refused);
  void UpdateLook();
  void UpdateToolTip();
  bool SwallowClipboardEdit(QKeyEvent* event);
  void ShowFieldText();
  void PlaceButton();
  void LayoutEditArea();
  int FrameWidth() const;

  std::unique_ptr<zorvex::Field> own_field_;
  zorvex::Field* field_;
  zorvex::Field::Subscription subscription_;  // after the field: ends first
  SpinButton* button_;
  bool editor_enabled_ = true;
  bool auto_select_ = true;
  bool focused_before_ = false;
  bool left_from_previous_run_ = false;
  QTimer flash_timer_;
  FieldHint* hint_ = nullptr;  // a child, made when first shown
  mutable fitted_number::Cache drawn_;
};
