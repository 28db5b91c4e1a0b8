// SPDX-License-Identifier: MIT
#include "DetailsWindow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "DetailsLabels.h"
#include "DetailsTable.h"
#include "VelocityChart.h"
#include "ZorvexCalcMain.h"

using zorvex::FieldId;
namespace L = zorvex::labels;

namespace {

// The length is passed explicitly because a string_view need not end in a null character.
QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
QString Q(const zorvex::Figure& figure) { return QString::fromStdString(figure.text); }
QString LabelOf(FieldId id) { return QString::fromUtf8(zorvex::SpecOf(id).label); }

// Between the calculator window and this one, beyond their frames.
constexpr int kGap = 8;
// Smaller than this, the window is no use; it then covers as little as it can.
constexpr QSize kSmallest{160, 160};

// The order of the units here and in kAccelerationUnits must match the order in which Append
// writes the figures: microstep, fullstep, per second, per minute. Otherwise figures appear under
// the wrong headings.
constexpr FieldId kVelocityUnits[] = {FieldId::EditMicrostepFreq, FieldId::EditFullstepFreq,
                                      FieldId::EditRPS, FieldId::EditRPM};
constexpr FieldId kAccelerationUnits[] = {FieldId::EditMicrostepHz_s, FieldId::EditFullstepHz_s,
                                          FieldId::EditRPS_s, FieldId::EditRPM_s};

// Taking the array by reference to exactly four elements makes a list of another length fail to
// compile, so the headings stay in step with the four cells Append adds. The unit goes on a second
// line of the heading, under the word in `which`.
QStringList UnitHeadings(std::string_view which, const FieldId (&units)[4]) {
  QStringList headings;
  for (FieldId id : units) headings << Q(which) + "\n" + LabelOf(id);
  return headings;
}

void Append(QStringList& row, const zorvex::UnitFigures& figures) {
  row << Q(figures.microstep) << Q(figures.fullstep) << Q(figures.per_second)
      << Q(figures.per_minute);
}

QString Current(bool current) { return current ? Q(L::kCurrentRow) : QString(); }

// The layout's constructor installs it on the box, so it is reached later through box->layout().
// CreateProfile and CreateLinear cast that pointer to QVBoxLayout, so the layout type must not
// change here alone.
QGroupBox* Section(std::string_view title, QWidget* parent) {
  auto* box = new QGroupBox(Q(title), parent);
  box->setAccessibleName(Q(title));
  new QVBoxLayout(box);
  return box;
}

}  // namespace

// The calculator window is the QObject parent, so it deletes this window with itself, while
// Qt::Window still makes this a separate top-level window. The sections are built first because
// Refresh reads and writes nearly all of their widgets.
DetailsWindow::DetailsWindow(TFormZorvexCalc& calculator_window)
    : QWidget(&calculator_window, Qt::Window), calculator_window_(calculator_window) {
  setObjectName("DetailsWindow");
  setWindowTitle(Q(L::kDetailsTitle) + QStringLiteral(" – ") + TFormZorvexCalc::kTitle);
  setAccessibleName(Q(L::kDetailsTitle));
  // Created without a parent: setWidget below hands it to the scroll area. The sections, created
  // with the window as parent, move under it when its layout takes them.
  auto* content = new QWidget;
  auto* sections = new QVBoxLayout(content);
  sections->addWidget(CreateRanges());
  sections->addWidget(CreateRequests());
  sections->addWidget(CreateProfile());
  sections->addWidget(CreateLinear());
  // The stretch takes the spare height, so the sections stay at their natural height at the top
  // when the window is taller than they are.
  sections->addStretch();
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("DetailsScroll");
  scroll->setWidgetResizable(true);
  scroll->setWidget(content);
  scroll->setFocusPolicy(Qt::NoFocus);  // Tab goes through the sections' own controls
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  // The first size follows the font: a line height of 16 pixels gives 960 by 720.
  const int line = fontMetrics().height();
  resize(60 * line, 45 * line);
  connect(&calculator_window_, &TFormZorvexCalc::Calculated, this, &DetailsWindow::Refresh);
  // Fills the sections from the calculator's present state; later updates come through the
  // signals.
  Refresh();
}

QLineEdit* DetailsWindow::CreateInput(const QString& name, std::string_view label,
                                      QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setAccessibleName(Q(label));
  return edit;
}

// Makes an empty, selectable text line. The Show methods set the text of the notes kept as members
// and hide those that have nothing to say.
QLabel* DetailsWindow::CreateNote(const QString& name, QWidget* parent) {
  auto* note = new QLabel(parent);
  note->setObjectName(name);
  note->setWordWrap(true);
  // Messages are shown character for character; with automatic detection, text that looks like
  // markup would be rendered as such.
  note->setTextFormat(Qt::PlainText);
  note->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Must follow setTextInteractionFlags, which sets a focus policy of its own and would undo this
  // one.
  note->setFocusPolicy(Qt::StrongFocus);  // read and copied from the keyboard too
  return note;
}

QWidget* DetailsWindow::CreateRanges() {
  QGroupBox* box = Section(L::kRangesTitle, this);
  ranges_note_ = CreateNote("DetailsRangesNote", box);
  velocity_ranges_ =
      new DetailsTable("DetailsVelocityRanges", Q(L::kRangesTitle) + ": " + Q(L::kPulseDiv), box);
  acceleration_ranges_ = new DetailsTable("DetailsAccelerationRanges",
                                          Q(L::kRangesTitle) + ": " + Q(L::kRampDiv), box);
  box->layout()->addWidget(ranges_note_);
  box->layout()->addWidget(velocity_ranges_);
  box->layout()->addWidget(acceleration_ranges_);
  return box;
}

QWidget* DetailsWindow::CreateRequests() {
  QGroupBox* box = Section(L::kRequestsTitle, this);
  requests_note_ = CreateNote("DetailsRequestsNote", box);
  requests_ = new DetailsTable("DetailsRequests", Q(L::kRequestsTitle), box);
  box->layout()->addWidget(requests_note_);
  box->layout()->addWidget(requests_);
  return box;
}

// Builds the section from the distance input down to the corner table. The input's signal is
// connected last, so nothing here can start a Refresh while later widgets are still null.
QWidget* DetailsWindow::CreateProfile() {
  QGroupBox* box = Section(L::kProfileTitle, this);
  auto* form = new QFormLayout;
  move_distance_ = CreateInput("DetailsMoveDistance", L::kDistance, box);
  // Set before textChanged is connected: a Refresh now would run with the linear section's inputs
  // not yet created.
  move_distance_->setText(Q(zorvex::kDefaultMoveDistance));
  form->addRow(Q(L::kDistance) + ":", move_distance_);
  auto* layout = static_cast<QVBoxLayout*>(box->layout());
  auto* label = CreateNote("DetailsProfileLabel", box);
  label->setText(Q(zorvex::kProfileLabel) + ": " + Q(zorvex::kProfileNote));
  layout->addWidget(label);
  layout->addLayout(form);
  profile_note_ = CreateNote("DetailsProfileNote", box);
  profile_figures_ = new DetailsTable("DetailsProfileFigures", Q(L::kProfileTitle), box);
  phases_ = new DetailsTable("DetailsProfilePhases", Q(L::kProfileTitle), box);
  chart_ = new VelocityChart(box);
  // The table borrows the chart's accessible name, so the chart has to exist first.
  corners_ = new DetailsTable("DetailsProfileCorners", chart_->accessibleName(), box);
  // The list order is the order on screen. Its element type is spelled out because the pointers
  // have different types and a plain braced list could not be deduced.
  for (QWidget* widget : std::initializer_list<QWidget*>{profile_note_, profile_figures_, phases_,
                                                         chart_, corners_}) {
    layout->addWidget(widget);
  }
  connect(move_distance_, &QLineEdit::textChanged, this, &DetailsWindow::Refresh);
  return box;
}

QWidget* DetailsWindow::CreateLinear() {
  QGroupBox* box = Section(L::kLinearTitle, this);
  auto* layout = static_cast<QVBoxLayout*>(box->layout());
  auto* form = new QFormLayout;
  travel_source_ = new QComboBox(box);
  travel_source_->setObjectName("DetailsTravelSource");
  // The index of an entry carries meaning: 1 is the belt in Inputs, and the same index picks the
  // page of travel_inputs_. Entries, pages and Inputs must be changed together.
  travel_source_->addItems({"Lead screw", "Belt and pulley"});
  travel_source_->setAccessibleName(Q(L::kTravel));
  form->addRow(Q(L::kTravel) + ":", travel_source_);
  travel_inputs_ = new QStackedWidget(box);
  auto* screw = new QWidget;
  auto* screw_form = new QFormLayout(screw);
  screw_form->setContentsMargins(0, 0, 0, 0);
  lead_ = CreateInput("DetailsLead", L::kLead, screw);
  screw_form->addRow(Q(L::kLead) + ":", lead_);
  auto* belt = new QWidget;
  auto* belt_form = new QFormLayout(belt);
  belt_form->setContentsMargins(0, 0, 0, 0);
  belt_pitch_ = CreateInput("DetailsBeltPitch", L::kBeltPitch, belt);
  pulley_teeth_ = CreateInput("DetailsPulleyTeeth", L::kPulleyTeeth, belt);
  belt_form->addRow(Q(L::kBeltPitch) + ":", belt_pitch_);
  belt_form->addRow(Q(L::kPulleyTeeth) + ":", pulley_teeth_);
  // Page 0 is the screw and page 1 the belt, matching the entries of travel_source_.
  travel_inputs_->addWidget(screw);
  travel_inputs_->addWidget(belt);
  layout->addLayout(form);
  layout->addWidget(travel_inputs_);
  linear_note_ = CreateNote("DetailsLinearNote", box);
  linear_figures_ = new DetailsTable("DetailsLinearFigures", Q(L::kLinearTitle), box);
  layout->addWidget(linear_note_);
  layout->addWidget(linear_figures_);

  // Requests in millimetres, typed into the calculator's revolution fields.
  auto* requests = new QFormLayout;
  // One pass builds the velocity row and the other the acceleration row; each has an input and a
  // button, and the pass ends by storing the input in its own member.
  for (const bool velocity : {true, false}) {
    const std::string_view label = velocity ? L::kLinearVelocity : L::kLinearAcceleration;
    QLineEdit* edit =
        CreateInput(velocity ? "DetailsMmPerSecond" : "DetailsMmPerSecondSquared", label, box);
    const QString field = LabelOf(velocity ? FieldId::EditRPS : FieldId::EditRPS_s);
    auto* type = new QPushButton("Type into " + field, box);
    type->setObjectName(velocity ? "DetailsTypeVelocity" : "DetailsTypeAcceleration");
    auto* row = new QHBoxLayout;
    row->addWidget(edit);
    row->addWidget(type);
    requests->addRow(Q(label) + ":", row);
    // The flag is captured by value, as the loop variable is gone by the time the button is
    // clicked. Return in the input does the same as the button.
    connect(type, &QPushButton::clicked, this, [this, velocity] { TypeLinearRequest(velocity); });
    connect(edit, &QLineEdit::returnPressed, this,
            [this, velocity] { TypeLinearRequest(velocity); });
    (velocity ? mm_per_second_ : mm_per_second_squared_) = edit;
  }
  layout->addLayout(requests);
  request_note_ = CreateNote("DetailsLinearRequestNote", box);
  layout->addWidget(request_note_);

  // Connected only now because adding the first entries to an empty combo box already changes its
  // index from -1 to 0, which would have called Refresh before the inputs existed.
  connect(travel_source_, &QComboBox::currentIndexChanged, this, [this](int index) {
    travel_inputs_->setCurrentIndex(index);
    Refresh();
  });
  // The two millimetre request inputs are left out: Inputs does not read them, and they take
  // effect only through TypeLinearRequest.
  for (QLineEdit* edit : {lead_, belt_pitch_, pulley_teeth_}) {
    connect(edit, &QLineEdit::textChanged, this, &DetailsWindow::Refresh);
  }
  return box;
}

// Hands over the text as typed, without checking it here. The lead, belt pitch and pulley teeth
// are all passed whichever source is selected, so the source field tells which of them apply.
zorvex::DetailsInputs DetailsWindow::Inputs() const {
  zorvex::DetailsInputs inputs;
  inputs.move_distance = move_distance_->text().toStdString();
  // Any index other than 1, including -1 for no selection, counts as the lead screw.
  inputs.travel.source = travel_source_->currentIndex() == 1 ? zorvex::TravelSource::Belt
                                                             : zorvex::TravelSource::LeadScrew;
  inputs.travel.lead = lead_->text().toStdString();
  inputs.travel.belt_pitch = belt_pitch_->text().toStdString();
  inputs.travel.pulley_teeth = pulley_teeth_->text().toStdString();
  return inputs;
}

// Runs after each Calculated signal and each change of the distance or travel inputs. shown_ must
// be assigned first, since the four Show methods read only from it; they do not depend on one
// another's order.
void DetailsWindow::Refresh() {
  shown_ = zorvex::ComputeDetails(calculator_window_.Calc(), Inputs());
  ShowRanges();
  ShowRequests();
  ShowProfile();
  ShowLinear();
}

// Fills both range tables, one row per divider. Each row must have as many cells as there are
// headings: 1 + 4 + 4 + 1 = 10 for velocity, and 11 for acceleration, which also has a time
// column.
void DetailsWindow::ShowRanges() {
  const zorvex::RegisterRanges& ranges = shown_.ranges;
  ranges_note_->setText(QString::fromStdString(ranges.unavailable));
  ranges_note_->setVisible(!ranges.unavailable.empty());
  QStringList headings{Q(L::kPulseDiv)};
  headings << UnitHeadings(L::kSlowest, kVelocityUnits) << UnitHeadings(L::kFastest, kVelocityUnits)
           << Q(L::kCurrentRow);
  std::vector<QStringList> rows;
  int marked = -1;
  for (const zorvex::VelocityRange& range : ranges.velocity) {
    QStringList row{QString::number(range.pulse_div)};
    Append(row, range.slowest);
    Append(row, range.fastest);
    row << Current(range.current);
    // Taken before the push, the size is the index this row will get: with two rows stored, the
    // third is marked as 2. If no range is current, marked stays -1 and no row is bold.
    if (range.current) marked = static_cast<int>(rows.size());
    rows.push_back(row);
  }
  velocity_ranges_->SetRows(headings, rows, marked);

  headings = QStringList{Q(L::kRampDiv)};
  headings << UnitHeadings(L::kSmallest, kAccelerationUnits)
           << UnitHeadings(L::kLargest, kAccelerationUnits) << Q(L::kTimeAtLargest)
           << Q(L::kCurrentRow);
  // The variables are reused for the second table; a mark left over from the velocity rows would
  // put the wrong ramp row in bold.
  rows.clear();
  marked = -1;
  for (const zorvex::AccelerationRange& range : ranges.acceleration) {
    QStringList row{QString::number(range.ramp_div)};
    Append(row, range.smallest);
    Append(row, range.largest);
    // The time is optional; without one the cell says that the velocity is not reached.
    row << (range.time_to_velocity ? Q(*range.time_to_velocity) : Q(L::kNotReached))
        << Current(range.current);
    if (range.current) marked = static_cast<int>(rows.size());
    rows.push_back(row);
  }
  acceleration_ranges_->SetRows(headings, rows, marked);
  velocity_ranges_->setVisible(!ranges.velocity.empty());
  acceleration_ranges_->setVisible(!ranges.acceleration.empty());
}

// The table is turned on its side: each request is a column and each quantity a row, so every pass
// of the loop adds one heading and one cell to each of the seven rows.
void DetailsWindow::ShowRequests() {
  const zorvex::RequestComparisons& requests = shown_.requests;
  QString note = QString::fromStdString(requests.unavailable);
  // The general note for an empty list is used only when the core gave no reason of its own.
  if (note.isEmpty() && requests.requests.empty()) note = Q(L::kNoRequests);
  QStringList headings{QString()};
  // The loop below addresses these rows by number, 0 to 6, so a row inserted or moved here needs
  // the same change there.
  std::vector<QStringList> rows{{Q(L::kRequested)},          {Q(L::kResult)},   {Q(L::kDifference)},
                                {Q(L::kRelativeDifference)}, {Q(L::kOneBelow)}, {Q(L::kOneAbove)},
                                {Q(L::kLargestReachable)}};
  const auto setting = [](FieldId field, std::int32_t value) {
    return LabelOf(field) + " " + QString::number(value);
  };
  for (const zorvex::RequestComparison& request : requests.requests) {
    headings << LabelOf(request.field);
    rows[0] << Q(request.requested);
    rows[1] << Q(request.result) + " (" + setting(request.divider_field, request.divider) + ", " +
                   setting(request.register_field, request.register_value) + ")";
    rows[2] << Q(request.difference);
    rows[3] << (request.relative_percent ? Q(*request.relative_percent) : QString());
    // Rows 4 and 5 show the neighbouring results below and above. Each pair holds a pointer to a
    // value that may be absent: the first dereference reaches that value, the test sees whether it
    // is there, and an absent one gives an empty cell to keep the columns aligned.
    for (const auto& [at, neighbour] :
         {std::pair{4, &request.below}, std::pair{5, &request.above}}) {
      rows[at] << (*neighbour
                       ? Q((*neighbour)->value) + " (" +
                             setting(request.register_field, (*neighbour)->register_value) + ")"
                       : QString());
    }
    rows[6] << (request.largest_reachable ? Q(*request.largest_reachable) : QString());
    if (!request.unreached_message.empty()) {
      // Each message goes on a line of its own, with no line break before the first.
      note += (note.isEmpty() ? "" : "\n") + QString::fromStdString(request.unreached_message);
    }
  }
  requests_note_->setText(note);
  requests_note_->setVisible(!note.isEmpty());
  requests_->SetRows(headings, rows);
  requests_->setVisible(!requests.requests.empty());
}

// Writes all the tables whatever the shape, then sets what is visible: the phases, chart and
// corners need a real move, while the velocity and acceleration figures also show for other
// shapes, except Unavailable and InvalidDistance.
void DetailsWindow::ShowProfile() {
  const zorvex::MotionProfile& profile = shown_.profile;
  const bool move = profile.shape == zorvex::ProfileShape::Trapezoid ||
                    profile.shape == zorvex::ProfileShape::Triangle;
  const bool figures = profile.shape != zorvex::ProfileShape::Unavailable &&
                       profile.shape != zorvex::ProfileShape::InvalidDistance;
  profile_note_->setText(QString::fromStdString(profile.message));
  profile_note_->setVisible(!profile.message.empty());
  std::vector<QStringList> rows{{Q(L::kVelocity), Q(profile.velocity)},
                                {Q(L::kAcceleration), Q(profile.acceleration)}};
  // These three rows exist only for a move, so the table has five rows with one and two without;
  // SetRows adjusts the row count.
  if (move) {
    rows.push_back(
        {Q(profile.shape == zorvex::ProfileShape::Trapezoid ? L::kTrapezoid : L::kTriangle),
         QString()});
    rows.push_back({Q(L::kTotalTime), Q(profile.total_time)});
    rows.push_back({Q(L::kPeakVelocity), Q(profile.peak_velocity)});
  }
  profile_figures_->SetRows({Q(L::kProfileTitle), QString()}, rows);
  profile_figures_->setVisible(figures);
  phases_->SetRows(
      {QString(), Q(L::kPhaseTime), Q(L::kPhaseDistance)},
      {{Q(L::kAccelerate), Q(profile.accelerate.time), Q(profile.accelerate.distance)},
       {Q(L::kCruise), Q(profile.cruise.time), Q(profile.cruise.distance)},
       {Q(L::kDecelerate), Q(profile.decelerate.time), Q(profile.decelerate.distance)}});
  phases_->setVisible(move);
  chart_->SetProfile(profile);
  chart_->setVisible(move);
  std::vector<QStringList> corners;
  // The corner points repeat the chart as text, which can be selected and copied.
  for (const zorvex::ProfilePoint& corner : profile.corners) {
    corners.push_back({Q(corner.time), Q(corner.velocity)});
  }
  corners_->SetRows({Q(L::kPhaseTime), Q(L::kVelocity)}, corners);
  corners_->setVisible(move);
}

// The rows are written even when the axis is unavailable; the table is then hidden and the note
// gives the reason.
void DetailsWindow::ShowLinear() {
  const zorvex::LinearAxis& linear = shown_.linear;
  linear_note_->setText(QString::fromStdString(linear.unavailable));
  linear_note_->setVisible(!linear.unavailable.empty());
  linear_figures_->SetRows({Q(L::kLinearTitle), QString()},
                           {{Q(L::kTravel), Q(linear.travel)},
                            {Q(L::kLinearVelocity), Q(linear.velocity)},
                            {Q(L::kLinearAcceleration), Q(linear.acceleration)},
                            {Q(L::kMicrostepsPerMm), Q(linear.microsteps_per_mm)},
                            {Q(L::kMicrostepLength), Q(linear.microstep_length)}});
  linear_figures_->setVisible(linear.unavailable.empty());
}

// Converts the millimetre request with the travel inputs as they stand now and enters the result
// in the calculator. It does not start a calculation.
void DetailsWindow::TypeLinearRequest(bool velocity) {
  zorvex::Calculator& calculator = calculator_window_.Calc();
  const std::string& separator = calculator.Fields().DecimalSeparator();
  const zorvex::TravelInputs travel = Inputs().travel;
  const std::string request =
      (velocity ? mm_per_second_ : mm_per_second_squared_)->text().toStdString();
  const zorvex::LinearRequestEdit edit =
      velocity ? zorvex::VelocityRequestEdit(request, travel, separator)
               : zorvex::AccelerationRequestEdit(request, travel, separator);
  // Returns before the calculator is touched, so a request that cannot be converted leaves its
  // field as it was.
  if (!edit.problem.empty()) {
    request_note_->setText(QString::fromStdString(edit.problem));
    return;
  }
  // Typed and left, as a user types into the field and tabs on: the change
  // queue takes it, the next Calculate searches for it.
  calculator.Type(edit.field, edit.text);
  calculator.Leave(edit.field);
  // The text is read back from the calculator after the field was left, so the note quotes what
  // the field holds. Passing both values to one arg call keeps a percent sign in the first from
  // being taken for a placeholder.
  request_note_->setText(
      QString("Typed %1 into %2; Calculate searches for it.")
          .arg(QString::fromStdString(calculator.Text(edit.field)), LabelOf(edit.field)));
}

void DetailsWindow::Open() {
  // Must be read before show(). The window is placed only when it was hidden, so opening it again
  // while it is visible leaves it where the user put it.
  const bool first = !isVisible();
  show();
  if (first) PlaceBesideCalculator();
  raise();
  activateWindow();
}

// Works with outer rectangles, frame included, and converts to the inner size only for resize.
// QRect's right() and bottom() are the last pixels inside, hence the + 1 and - 1: with the
// calculator's right() at 899, the right side starts at 899 + 1 + 8 = 908, leaving pixels 900 to
// 907 free.
void DetailsWindow::PlaceBesideCalculator() {
  // The calculator's frame, and the frame this window will have (taken to be
  // as thick as the calculator's until the window manager framed it).
  const QRect calculator = calculator_window_.frameGeometry();
  const QRect inner = calculator_window_.geometry();
  // The thickness of each edge: a frame starting at (100, 100) around contents starting at (108,
  // 130) gives 8 on the left and 30 on top.
  const QMargins frame(inner.left() - calculator.left(), inner.top() - calculator.top(),
                       calculator.right() - inner.right(), calculator.bottom() - inner.bottom());
  const QScreen* screen = calculator_window_.screen();
  // Without a screen the room is the calculator's own frame, which leaves no free side, so the
  // fallback further down applies.
  const QRect room = screen ? screen->availableGeometry() : calculator;
  const QRect wanted(QPoint(), size().grownBy(frame));
  // The free room on each side of the calculator, within the screen.
  const QRect sides[] = {
      QRect(QPoint(calculator.right() + 1 + kGap, room.top()), room.bottomRight()),
      QRect(room.topLeft(), QPoint(calculator.left() - 1 - kGap, room.bottom())),
      QRect(QPoint(room.left(), calculator.bottom() + 1 + kGap), room.bottomRight()),
      QRect(room.topLeft(), QPoint(room.right(), calculator.top() - 1 - kGap)),
  };
  // Beside the calculator, level with it: the first side, right, left, below
  // or above, that holds a useful window, else the one that holds the most;
  // the window shrunk to it.
  const int line = fontMetrics().height();
  // With a line height of 16 this is 384 by 256. The bound keeps a window that is already smaller
  // than that from being judged by more than its own size.
  const QSize useful = QSize(24 * line, 16 * line).boundedTo(wanted.size());
  // Returns the framed box for one side, shrunk to fit it and pushed against the calculator: the
  // left box is moved to its side's right edge and the upper one to its side's bottom edge.
  const auto place_on = [&](int at) {
    const QRect& side = sides[at];
    QRect box(side.topLeft(), wanted.size().boundedTo(side.size()));
    if (at == 1) box.moveRight(side.right());
    if (at == 3) box.moveBottom(side.bottom());
    if (at < 2) {
      // The upper limit is the lowest top that keeps the box inside. For a side from 0 to 1079 and
      // a box 800 high it is 280, so a calculator at 400 gives 280. The limits cannot cross, as
      // the box is no taller than the side.
      box.moveTop(std::clamp(calculator.top(), side.top(), side.bottom() + 1 - box.height()));
    } else {
      box.moveLeft(std::clamp(calculator.left(), side.left(), side.right() + 1 - box.width()));
    }
    return box;
  };
  QRect best;
  long best_area = -1;
  for (int at = 0; at < 4; ++at) {
    // A calculator near the screen edge gives an empty or negative side: with the room ending at
    // 1919 and the calculator at 1915, the side starts at 1924 and its width is -4.
    if (sides[at].width() <= 0 || sides[at].height() <= 0) continue;
    const QRect box = place_on(at);
    if (box.width() >= useful.width() && box.height() >= useful.height()) {
      best = box;
      break;
    }
    const long area = static_cast<long>(box.width()) * box.height();
    if (area > best_area) {
      best_area = area;
      best = box;
    }
  }
  // Reached when no side has any room, as with a maximized calculator; the window then goes over
  // it at the room's corner.
  if (best.isNull()) best = QRect(room.topLeft(), wanted.size());
  // The minimum is an inner size, so the frame is added before comparing. The box grows from its
  // top-left corner and may then reach beyond its side.
  best.setSize(best.size().expandedTo(kSmallest.grownBy(frame)));
  resize(best.size().shrunkBy(frame));
  // move() takes the frame's corner, but while the frame and inner corners coincide Qt knows of no
  // frame, and the point would place the contents instead. The calculator's thickness is added
  // then: (908, 100) with a frame of 8 and 30 becomes (916, 130).
  const QPoint place = best.topLeft() + (frameGeometry().topLeft() == geometry().topLeft()
                                             ? QPoint(frame.left(), frame.top())
                                             : QPoint());
  move(place);
}
