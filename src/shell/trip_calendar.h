// The Library window's calendar: one cell a day, a column a week (Monday on top), shaded by the
// distance of the day's trips; a click chooses a day, a drag the days from where it began. The
// chosen trips' days are framed.
#pragma once

#include <QWidget>
#include <optional>
#include <set>
#include <vector>

#include "library/library_overview.h"

namespace kv {

class TripCalendar : public QWidget {
  Q_OBJECT

 public:
  explicit TripCalendar(QWidget* parent = nullptr);

  void SetDays(std::vector<CalendarDay> days);
  const std::vector<CalendarDay>& Days() const { return days_; }
  // The days framed as chosen.
  void SetChosen(std::set<LocalDate> chosen);

  // Where a day is drawn, and the day drawn at a point (for clicks and for tests).
  QRect CellOf(size_t day) const;
  std::optional<size_t> DayAt(QPoint point) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // The days from `first` to `last` (inclusive, first <= last) were chosen.
  void DaysChosen(kv::LocalDate first, kv::LocalDate last);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int Weeks() const;
  int Cell() const;  // the side of a day's cell, gap included
  int Top() const;   // below the month names
  void ChooseFromAnchorTo(size_t day);

  std::vector<CalendarDay> days_;
  std::set<LocalDate> chosen_;
  std::optional<size_t> anchor_;   // where a drag began
  std::optional<size_t> hovered_;  // where it is now
};

}  // namespace kv
