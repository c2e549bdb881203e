/*
 * Fills the form with one browser view and attaches a MapPage to it; Navigate loads a page with
 * the services from the settings. PlaceControls puts a slot selector and a button at fixed
 * positions over the top of the map and hides them until ShowControls.
 */
#include "maps/map_form.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "maps/slot_combo_box.h"

namespace kv {
namespace {

const QRect kSelectorRect(288, 8, 56, 22);
const QRect kButtonRect(360, 8, 132, 22);

}  // namespace

TMapForm::TMapForm(const MapHost& host, QWidget* parent) : QWidget(parent), host_(host) {
  CppWebBrowser1 = new QWebEngineView(this);
  CppWebBrowser1->setObjectName(QStringLiteral("CppWebBrowser1"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(CppWebBrowser1);
  page_ = new MapPage(CppWebBrowser1, *host_.feedback, this);
  resize(680, 441);
}

void TMapForm::Navigate(const QString& path) { page_->Navigate(path, MapServicesFromSettings()); }

void TMapForm::PlaceControls(SlotComboBox* combo, QPushButton* button) {
  combo_ = combo;
  button_ = button;
  combo->setGeometry(kSelectorRect);
  button->setGeometry(kButtonRect);
  combo->hide();
  button->hide();
}

void TMapForm::ShowControls() {
  // Controls that were never placed are null and skipped; raise keeps the placed ones above the
  // browser view.
  for (QWidget* control : {static_cast<QWidget*>(combo_), static_cast<QWidget*>(button_)}) {
    if (!control) continue;
    control->show();
    control->raise();
  }
}

QPushButton* TMapForm::NewButton(const QString& caption, bool save) {
  auto* button = new QPushButton(QIcon(ButtonPicture(save)), caption, this);
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(16);
  button->setFont(font);
  return button;
}

}  // namespace kv
