// The slot selectors of the map windows: a drop-down list whose entries are pictures, one per
// slot (POI 1-4, track 1-2), drawn at the top-left corner of the entry after filling it; the
// entries' texts are never drawn.
#pragma once

#include <QComboBox>
#include <QList>
#include <QPixmap>
#include <QStyledItemDelegate>

namespace kv {

// The pictures of the slot lists, 32 x 16 pixels, drawn here (no image files).
enum class SlotPictureKind { Poi, ActiveTrack, PlanTrack };
QList<QPixmap> SlotPictures(SlotPictureKind kind, int count);

// A picture for the buttons: "Show on map" (a pin) and "Save to KV-70" (an arrow into the
// unit).
QPixmap ButtonPicture(bool save);

class SlotComboBox : public QComboBox {
  Q_OBJECT

 public:
  SlotComboBox(const QStringList& items, QList<QPixmap> pictures, QWidget* parent);
  const QList<QPixmap>& Pictures() const { return pictures_; }

  // Fills `rect` (selection colour when selected) and draws picture `index` at its top-left.
  void DrawItem(QPainter& painter, int index, const QRect& rect, bool selected) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QList<QPixmap> pictures_;
};

}  // namespace kv
