#include "maps/map_window.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "maps/page_labels.h"
#include "maps/slot_combo_box.h"
#include "maps/tile_scheme.h"

namespace kv {
namespace {

// Tall enough for the pictures and the 16 px captions; the button grows with its caption.
const QRect kSelectorRect(288, 8, 64, 30);
const QRect kButtonRect(360, 8, 132, 30);

}  // namespace

MapWindow::MapWindow(const MapHost& host, QWidget* parent) : QWidget(parent), host_(host) {
  webView = new QWebEngineView(this);
  webView->setObjectName(QStringLiteral("webView"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(webView);
  // The note says that the saved tiles show while the tile server cannot be reached. One line
  // high: the map keeps the rest of the window.
  auto* note = new QLabel(tr("Offline: showing saved map tiles"), this);
  note->setObjectName(QStringLiteral("offlineNote"));
  note->setContentsMargins(8, 3, 8, 3);
  note->setStyleSheet(QStringLiteral("background: #fff4c2; color: #3a3000;"));
  note->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  layout->insertWidget(0, note, 0);
  offlineNote_ = note;
  TileSourceWatch& watch = TileSourceWatch::Get();
  note->setVisible(watch.Unreachable());
  connect(&watch, &TileSourceWatch::Changed, this, [this](bool unreachable) {
    offlineNote_->setVisible(unreachable);
    MoveControlsBelowNote();
  });
  page_ = new MapPage(webView, *host_.feedback, this);
  // Connected before the windows' own handlers, so the texts are in place before their
  // captions and units arrive.
  connect(page_, &MapPage::DocumentComplete, this, [this] {
    page_->WaitBrowserIdle();
    SendPageLabels();
  });
  resize(680, 441);
}

void MapWindow::SendPageLabels() {
  if (page_->HasDocument()) page_->RunPageScript(CurrentPageLabelsStatement());
}

void MapWindow::Navigate(const QString& path) {
  const std::string notice = UseTileSettings();
  page_->SetOfflineState(servicesOffline_, OfflineMapAreas());
  page_->Navigate(path, MapServicesFromSettings());
  if (!notice.empty()) Messages().ShowMessage(notice);
}

void MapWindow::FollowOfflineMaps() {
  if (!page_->HasDocument()) return;
  page_->RunPageScript(SetOfflineMapsStatement(OfflineMapAreas()));
  // The tiles named anew, so that the browser asks for them again rather than keep those of
  // the map that went.
  page_->RunPageScript("kvSetServices({tileUrl:" + JsStringLiteral(PageTileTemplate()) + "})");
}

void MapWindow::PlaceControls(SlotComboBox* combo, QPushButton* button) {
  combo_ = combo;
  button_ = button;
  // The button grows with its caption (a Chinese or Japanese one sets a taller line); the
  // selector keeps its height.
  const QSize buttonSize = button->sizeHint().expandedTo(kButtonRect.size()) + QSize(8, 0);
  button->resize(buttonSize);
  combo->resize(kSelectorRect.width(), buttonSize.height());
  MoveControlsBelowNote();
  combo->hide();
  button->hide();
}

// The selector and the button float over the map's top: below the offline note while it
// shows, never over it.
void MapWindow::MoveControlsBelowNote() {
  const int below = offlineNote_->isVisibleTo(this) ? offlineNote_->sizeHint().height() : 0;
  if (combo_) combo_->move(kSelectorRect.topLeft() + QPoint(0, below));
  if (button_) button_->move(kButtonRect.topLeft() + QPoint(0, below));
}

void MapWindow::ShowControls() {
  for (QWidget* control : {static_cast<QWidget*>(combo_), static_cast<QWidget*>(button_)}) {
    if (!control) continue;
    control->show();
    control->raise();
  }
}

QPushButton* MapWindow::NewButton(const QString& caption, bool save) {
  const QPixmap picture = ButtonPicture(save);
  auto* button = new QPushButton(QIcon(picture), caption, this);
  button->setIconSize(picture.size());
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(16);
  button->setFont(font);
  return button;
}

}  // namespace kv
