#include "maps/map_window.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "maps/slot_combo_box.h"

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
  page_ = new MapPage(webView, *host_.feedback, this);
  resize(680, 441);
}

void MapWindow::Navigate(const QString& path) { page_->Navigate(path, MapServicesFromSettings()); }

void MapWindow::PlaceControls(SlotComboBox* combo, QPushButton* button) {
  combo_ = combo;
  button_ = button;
  combo->setGeometry(kSelectorRect);
  button->setGeometry(QRect(kButtonRect.topLeft(),
                            button->sizeHint().expandedTo(kButtonRect.size()) + QSize(8, 0)));
  combo->hide();
  button->hide();
}

void MapWindow::ShowControls() {
  for (QWidget* control : {static_cast<QWidget*>(combo_), static_cast<QWidget*>(button_)}) {
    if (!control) continue;
    control->show();
    control->raise();
  }
}

QPushButton* MapWindow::NewButton(const QString& caption, bool save) {
  auto* button = new QPushButton(QIcon(ButtonPicture(save)), caption, this);
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(16);
  button->setFont(font);
  return button;
}

}  // namespace kv
