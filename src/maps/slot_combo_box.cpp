/*
 * Draws the slot and button pictures with QPainter at run time, and provides a combo box that
 * shows these pictures in place of text. SlotPictures paints one transparent 32 x 16 pixmap per
 * slot: a pin or a short track at the left and the one-based slot number at the right.
 * SlotComboBox keeps the pictures and paints both its closed field (paintEvent) and its drop-down
 * entries (through SlotItemDelegate) with the one DrawItem, so both look alike.
 */
#include "maps/slot_combo_box.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace kv {
namespace {

constexpr int kPictureWidth = 32;
constexpr int kPictureHeight = 16;
// Each list entry is 22 pixels high, leaving 3 pixels above and below the 16-pixel picture that
// DrawItem centres vertically.
constexpr int kItemHeight = 22;

const QColor kInk(0x1d, 0x2a, 0x3a);
// The slot number is drawn light: the lists lie on the dark theme's base and highlight.
const QColor kNumber(0xf2, 0xf6, 0xfb);
const QColor kBlue(0x1f, 0x6f, 0xb2);
const QColor kGreen(0x2e, 0x9d, 0x57);
const QColor kOrange(0xe8, 0x70, 0x2a);

// The transparent fill is needed because a new QPixmap's pixels are undefined, and the drawings
// leave most of the area untouched.
QPixmap NewPicture(int width, int height) {
  QPixmap picture(width, height);
  picture.fill(Qt::transparent);
  return picture;
}

void DrawNumber(QPainter& painter, const QRect& box, int number, const QColor& colour) {
  QFont font = painter.font();
  font.setPixelSize(12);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(box, Qt::AlignCenter, QString::number(number));
}

// A map pin in `colour` at the left, the slot number at the right.
void DrawPin(QPainter& painter, const QColor& colour) {
  // The outline runs from the tip at (7, 15) up the left side, over the top half of a circle
  // centred on (7, 6), and back down to the tip; the white dot marks the head's centre.
  QPainterPath pin;
  pin.moveTo(7, 15);
  pin.cubicTo(1, 9, 1, 7, 1, 6);
  pin.arcTo(1, 0, 12, 12, 180, -180);
  pin.cubicTo(13, 7, 13, 9, 7, 15);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawPath(pin);
  painter.setBrush(Qt::white);
  painter.drawEllipse(QPointF(7, 6), 2.2, 2.2);
}

// A short track with its two ends at the left, the slot number at the right.
void DrawTrack(QPainter& painter, const QColor& colour, bool dashed) {
  QPen pen(colour, 2);
  if (dashed) pen.setStyle(Qt::DashLine);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // These points keep the line in the left half, clear of the number's box at x 16 to 32; the
  // start is marked green and the end red.
  const QPointF points[] = {{2, 13}, {6, 6}, {10, 10}, {15, 3}};
  painter.drawPolyline(points, 4);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kGreen);
  painter.drawEllipse(points[0], 2, 2);
  painter.setBrush(QColor(0xc8, 0x45, 0x3b));
  painter.drawEllipse(points[3], 2, 2);
}

}  // namespace

QList<QPixmap> SlotPictures(SlotPictureKind kind, int count) {
  QList<QPixmap> pictures;
  for (int slot = 0; slot < count; ++slot) {
    QPixmap picture = NewPicture(kPictureWidth, kPictureHeight);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
      case SlotPictureKind::Poi:
        DrawPin(painter, kOrange);
        break;
      case SlotPictureKind::ActiveTrack:
        DrawTrack(painter, kBlue, false);
        break;
      case SlotPictureKind::PlanTrack:
        DrawTrack(painter, kGreen, true);
        break;
    }
    // Numbers are one-based: slot 0 is labelled 1, so a count of 4 gives pictures numbered 1 to 4.
    DrawNumber(painter, QRect(16, 0, 16, kPictureHeight), slot + 1, kNumber);
    pictures.append(picture);
  }
  return pictures;
}

QPixmap ButtonPicture(bool save) {
  // 16 x 16 with room on the right, which keeps the caption off the picture.
  QPixmap picture = NewPicture(20, 16);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  if (!save) {
    DrawPin(painter, kBlue);
    return picture;
  }
  // The unit: a rounded box with a screen; the arrow points into it.
  painter.setPen(QPen(kInk, 1.2));
  painter.setBrush(QColor(0xe9, 0xee, 0xf3));
  painter.drawRoundedRect(QRectF(8.5, 3.5, 7, 12), 1.5, 1.5);
  painter.setBrush(kBlue);
  painter.setPen(Qt::NoPen);
  painter.drawRect(QRectF(10, 5, 4, 4));
  painter.setPen(QPen(kGreen, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawLine(QPointF(1, 9), QPointF(7, 9));
  painter.drawLine(QPointF(4.5, 6), QPointF(7, 9));
  painter.drawLine(QPointF(4.5, 12), QPointF(7, 9));
  return picture;
}

namespace {

// Draws the entries of the drop-down list through the combo box's own DrawItem.
class SlotItemDelegate : public QStyledItemDelegate {
 public:
  explicit SlotItemDelegate(SlotComboBox* combo) : QStyledItemDelegate(combo), combo_(combo) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // The style's own painting of the entry, text included, is skipped; only the fill and the
    // picture appear.
    combo_->DrawItem(*painter, index.row(), option.rect,
                     option.state.testFlag(QStyle::State_Selected));
  }

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return QSize(kPictureWidth, kItemHeight);
  }

 private:
  SlotComboBox* combo_;
};

}  // namespace

SlotComboBox::SlotComboBox(const QStringList& items, QList<QPixmap> pictures, QWidget* parent)
    : QComboBox(parent), pictures_(std::move(pictures)) {
  addItems(items);
  setItemDelegate(new SlotItemDelegate(this));
  // With at least one item, the first slot starts selected; with none, the index is -1.
  setCurrentIndex(0);
}

void SlotComboBox::DrawItem(QPainter& painter, int index, const QRect& rect, bool selected) const {
  painter.fillRect(rect, selected ? palette().highlight() : palette().base());
  // An index of -1 or one past the pictures gets the fill only, so a mismatch between items and
  // pictures never reads outside the list.
  if (index >= 0 && index < pictures_.size()) {
    const QPixmap& picture = pictures_[index];
    painter.drawPixmap(rect.left(), rect.top() + (rect.height() - picture.height()) / 2, picture);
  }
}

void SlotComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // Clearing the text and icon lets the style draw the frame and arrow around an empty field,
  // which DrawItem then fills with the current picture.
  option.currentText.clear();
  option.currentIcon = QIcon();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  DrawItem(painter, currentIndex(), field, false);
}

}  // namespace kv
