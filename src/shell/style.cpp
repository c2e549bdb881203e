#include "shell/style.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QMessageBox>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>

#include "shell/resources.h"

namespace kv {
namespace {

// Fusion, with a maximized child window keeping its own title bar and buttons: in the menu
// bar they would take the room of the menus (the last ones drop off in a long language at a
// large scale).
class ProgramStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_Workspace_FillSpaceOnMaximize) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

void PrepareApplicationGraphics() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

bool ApplyStyle(QApplication& app) {
  InitShellResources();
  QFile sheet(QStringLiteral(":/SAPPHIREKAMRI"));
  if (!sheet.open(QIODevice::ReadOnly | QIODevice::Text)) {
    QMessageBox::critical(nullptr, QStringLiteral("KVconfig"),
                          QStringLiteral("Cannot load the style SAPPHIREKAMRI."));
    return false;
  }
  app.setStyle(new ProgramStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
  // The palette matches the sheet, so what the sheet leaves out (dialogs of the platform,
  // the file dialog) looks the same.
  QPalette palette;
  const QColor window(0x16, 0x2a, 0x4a);
  const QColor base(0x0f, 0x1f, 0x38);
  const QColor text(0xe6, 0xee, 0xf8);
  const QColor highlight(0x3b, 0x82, 0xd6);
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::AlternateBase, window);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, QColor(0x1e, 0x3a, 0x64));
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::Highlight, highlight);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::ToolTipBase, QColor(0x24, 0x44, 0x70));
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, QColor(0x8a, 0x9b, 0xb4));
  palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6b, 0x7d, 0x99));
  palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x6b, 0x7d, 0x99));
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x6b, 0x7d, 0x99));
  app.setPalette(palette);
  QFont font = app.font();
  font.setPixelSize(13);
  app.setFont(font);
  app.setStyleSheet(QString::fromUtf8(sheet.readAll()));
  return true;
}

}  // namespace kv
