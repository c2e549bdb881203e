/*
 * Shows a photo of a clock, scaled to fit the screen, above a line edit where the user types the
 * time the clock shows. The constructor works out the room on the parent's screen (or on the
 * primary screen, or in 1024×700 when there is no screen). It gets the shown size from
 * ClockPictureSize and has QImageReader decode the photo straight at that size. Width and height
 * are swapped for photos that the reader turns by 90 degrees. Time returns the edit's text without
 * checking it.
 */
#include "shell/clock_photo_dialog.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

namespace kv {
namespace {

// The room the photo may take on a screen of `available`: most of it, with space left below
// for the question, the answer and the buttons.
QSize RoomOn(QSize available) {
  // On a 1920×1080 screen the room is 1536 wide and max(120, 864 − 130) = 734 high; the 120 floor
  // keeps some picture on very short screens.
  return QSize(available.width() * 4 / 5, std::max(120, available.height() * 4 / 5 - 130));
}

}  // namespace

QSize ClockPictureSize(QSize photo, QSize room) {
  // An empty photo or room gives an invalid QSize, which the constructor then treats as "read at
  // full size".
  if (photo.isEmpty() || room.isEmpty()) return {};
  const QSize fitted = photo.scaled(room, Qt::KeepAspectRatio);
  // A 400×300 photo in a 1536×734 room fits as 978×734, but 978 is more than 2 × 400, so 800×600
  // is used. A 4000×3000 photo simply shrinks to 978×734.
  return fitted.width() > photo.width() * 2 ? photo * 2 : fitted;
}

ClockPhotoDialog::ClockPhotoDialog(const QString& photo, const QString& shown, QWidget* parent)
    : QDialog(parent) {
  setObjectName("ClockPhotoDialog");
  setWindowTitle(tr("Set the clock from a photo"));
  Picture = new QLabel(this);
  Picture->setObjectName("Picture");
  Picture->setAlignment(Qt::AlignCenter);
  QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  const QSize room = RoomOn(screen ? screen->availableGeometry().size() : QSize(1024, 700));
  // Decoded at the size it is shown at: a large JPEG is scaled while it is read.
  QImageReader reader(photo);
  reader.setAutoTransform(true);
  QSize size = reader.size();
  // reader.size() is the stored size; a photo turned by 90 degrees shows with width and height
  // swapped, so the size is swapped before fitting.
  if (reader.transformation() & QImageIOHandler::TransformationRotate90) size.transpose();
  const QSize wanted = ClockPictureSize(size, room);
  // When the reader cannot tell the size, no scaled size is set and the photo is decoded whole.
  if (wanted.isValid() && size.isValid()) {
    QSize decoded = wanted;
    // The wanted size is in the shown orientation; it is turned back so the scaled size is given
    // the way the image is stored.
    if (reader.transformation() & QImageIOHandler::TransformationRotate90) decoded.transpose();
    reader.setScaledSize(decoded);
  }
  const QImage image = reader.read();
  if (image.isNull()) {
    Picture->setText(tr("The photo cannot be shown."));
  } else {
    Picture->setPixmap(QPixmap::fromImage(image));
    // The fixed size keeps the layout from stretching the label beyond the picture.
    Picture->setFixedSize(image.size());
  }
  auto* question =
      new QLabel(tr("The time the clock in the photo shows (YYYY-MM-DDTHH:MM:SS):"), this);
  question->setWordWrap(true);
  EditTime = new QLineEdit(shown, this);
  EditTime->setObjectName("EditTime");
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Picture, 0, Qt::AlignHCenter);
  layout->addWidget(question);
  layout->addWidget(EditTime);
  layout->addWidget(buttons);
  // Focus goes to the edit so the offered time can be changed at once.
  EditTime->setFocus();
}

QString ClockPhotoDialog::Time() const { return EditTime->text(); }

}  // namespace kv
