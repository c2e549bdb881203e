/*
 * Draws the days as a grid of cells, one column per week, with the row offset by the first day's
 * weekday. It turns a press, drag and release into a range of days, sent by DaysChosen. The cell
 * size follows the widget's width and height within fixed bounds. CellOf and DayAt share the same
 * slot arithmetic, so painting and hit testing agree. A drag lives in anchor_ and hovered_ until
 * release, and paintEvent frames the range between them.
 */
#include "shell/trip_calendar.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "shell/language.h"

namespace kv {
namespace {

constexpr int kLeft = 2;
constexpr int kMinCell = 8;
constexpr int kMaxCell = 16;

// The shades from no trip to the busiest quarter: the palette's own colours, so that a dark
// style keeps them apart.
QColor ShadeColour(const QPalette& palette, int shade) {
  // Shade 0 is a slightly darkened alternate base; any other shade is the highlight colour with
  // growing opacity.
  if (shade == 0) return palette.color(QPalette::AlternateBase).darker(110);
  QColor colour = palette.color(QPalette::Highlight);
  // Opacity rises by 0.1875 per shade: shade 1 gives 0.4375 and shade 4 gives 1.0.
  colour.setAlphaF(0.25 + 0.1875 * shade);
  return colour;
}

}  // namespace

TripCalendar::TripCalendar(QWidget* parent) : QWidget(parent) {
  setObjectName("TripCalendar");
  setMouseTracking(false);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void TripCalendar::SetDays(std::vector<CalendarDay> days) {
  days_ = std::move(days);
  // Indices in a pending drag would point into the old days, so the drag is dropped.
  anchor_.reset();
  updateGeometry();
  update();
}

void TripCalendar::SetChosen(std::set<LocalDate> chosen) {
  chosen_ = std::move(chosen);
  update();
}

int TripCalendar::Weeks() const {
  // With no days, a full year of columns is reserved for the size hints.
  if (days_.empty()) return 53;
  // The first week is padded by the first day's weekday and the total is rounded up: weekday
  // offset 3 with 10 days gives (3 + 10 + 6) / 7 = 2 weeks.
  return (Weekday(days_.front().date) + static_cast<int>(days_.size()) + 6) / 7;
}

int TripCalendar::Top() const { return fontMetrics().height() + 2; }

int TripCalendar::Cell() const {
  const int byWidth = (width() - 2 * kLeft) / std::max(Weeks(), 1);
  const int byHeight = (height() - Top() - 2) / 7;
  // The smaller of the per-week width and per-weekday height, kept between kMinCell - 2 and
  // kMaxCell. For example, a 400 px width over 20 weeks gives (400 - 4) / 20 = 19, which is
  // clamped to 16 when the height allows.
  return std::clamp(std::min(byWidth, byHeight), kMinCell - 2, kMaxCell);
}

QRect TripCalendar::CellOf(size_t day) const {
  if (days_.empty() || day >= days_.size()) return {};
  const int slot = Weekday(days_.front().date) + static_cast<int>(day);
  const int cell = Cell();
  // The slot counts from the first day's weekday, so slot / 7 is the column and slot % 7 the row;
  // the drawn square is 2 px smaller, leaving the gap.
  return QRect(kLeft + slot / 7 * cell, Top() + slot % 7 * cell, cell - 2, cell - 2);
}

std::optional<size_t> TripCalendar::DayAt(QPoint point) const {
  if (days_.empty()) return std::nullopt;
  const int cell = Cell();
  if (point.x() < kLeft || point.y() < Top()) return std::nullopt;
  const int column = (point.x() - kLeft) / cell, row = (point.y() - Top()) / cell;
  if (row >= 7) return std::nullopt;
  // This inverts CellOf's slot arithmetic. A point in a cell's 2 px gap maps to that cell, and
  // points before the first day or after the last give nothing.
  const int day = column * 7 + row - Weekday(days_.front().date);
  if (day < 0 || day >= static_cast<int>(days_.size())) return std::nullopt;
  return static_cast<size_t>(day);
}

QSize TripCalendar::sizeHint() const {
  return {2 * kLeft + Weeks() * (kMaxCell - 2), Top() + 7 * (kMaxCell - 2) + 2};
}

QSize TripCalendar::minimumSizeHint() const {
  return {2 * kLeft + Weeks() * kMinCell, Top() + 7 * kMinCell + 2};
}

void TripCalendar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QPalette& colours = palette();
  const QLocale locale = ProgramLocale();
  std::optional<size_t> low, high;
  // A drag may run backwards, so the range is ordered before drawing.
  if (anchor_ && hovered_) {
    low = std::min(*anchor_, *hovered_);
    high = std::max(*anchor_, *hovered_);
  }
  painter.setPen(colours.color(QPalette::WindowText));
  for (size_t i = 0; i < days_.size(); ++i) {
    const CalendarDay& day = days_[i];
    const QRect cell = CellOf(i);
    if (day.date.day == 1) {
      // The month's name above the week it begins in.
      painter.setPen(colours.color(QPalette::WindowText));
      painter.drawText(QPoint(cell.left(), Top() - 4),
                       locale.monthName(day.date.month, QLocale::ShortFormat));
    }
    painter.fillRect(cell, ShadeColour(colours, day.shade));
    const bool dragged = low && i >= *low && i <= *high;
    if (dragged || chosen_.count(day.date)) {
      painter.setPen(QPen(colours.color(QPalette::Text), 1));
      painter.drawRect(cell.adjusted(0, 0, -1, -1));
    }
  }
}

void TripCalendar::mousePressEvent(QMouseEvent* event) {
  // A press outside any day leaves anchor_ empty, so the moves and the release that follow are
  // ignored.
  anchor_ = DayAt(event->position().toPoint());
  hovered_ = anchor_;
  update();
}

void TripCalendar::mouseMoveEvent(QMouseEvent* event) {
  if (!anchor_) return;
  // Moving off the days keeps the last hovered day instead of ending the drag.
  if (auto day = DayAt(event->position().toPoint())) hovered_ = day;
  update();
}

void TripCalendar::mouseReleaseEvent(QMouseEvent* event) {
  if (!anchor_) return;
  if (auto day = DayAt(event->position().toPoint())) hovered_ = day;
  // hovered_ is set whenever anchor_ is, so the release always has a day to end on.
  ChooseFromAnchorTo(*hovered_);
}

void TripCalendar::ChooseFromAnchorTo(size_t day) {
  const size_t low = std::min(*anchor_, day), high = std::max(*anchor_, day);
  // The drag is cleared before the signal goes out, so the next paint frames only the chosen days.
  anchor_.reset();
  hovered_.reset();
  update();
  emit DaysChosen(days_[low].date, days_[high].date);
}

}  // namespace kv
