// "Set the clock from a photo...": the photo of a clock, large enough to read the clock's face,
// over the question what the clock shows, the camera's own time of the photo offered.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace kv {

class ClockPhotoDialog : public QDialog {
  Q_OBJECT

 public:
  // `shown` is offered as the answer ("YYYY-MM-DDTHH:MM:SS", or empty).
  ClockPhotoDialog(const QString& photo, const QString& shown, QWidget* parent = nullptr);

  // What the user wrote, as written.
  QString Time() const;

  QLabel* Picture;
  QLineEdit* EditTime;
};

// The size the photo is shown at: the photo's own size, made smaller to fit `room` and larger
// (up to twice) towards it when the photo is small, never out of its proportions.
QSize ClockPictureSize(QSize photo, QSize room);

}  // namespace kv
