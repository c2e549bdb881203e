// Building the main window's menus, tool bar and status bar: every command with its caption,
// picture and handler.
#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <cctype>
#include <string>

#include "link/string_table.h"
#include "shell/common_texts.h"
#include "shell/geotag_window.h"
#include "shell/library_window.h"
#include "shell/main_window.h"
#include "shell/menu_table.h"
#include "shell/resources.h"
#include "shell/save_dialog.h"

namespace kv {
namespace {

// User name, serial number, firmware version, progress, spare: wide enough for their texts.
// The width of each panel where there is room; the progress bar's panel also takes what is left.
constexpr int kPanelWidths[5] = {110, 150, 110, 160, 40};
constexpr int kProgressPanel = 3;
constexpr int kLeastProgressWidth = 60;

// A status panel at its width where the bar has room; on a narrow screen (a large scale) it
// gives way down to its text, so that no panel is cut or drawn over its neighbour.
class StatusPanel : public QLabel {
 public:
  StatusPanel(int width, int least, QWidget* parent)
      : QLabel(parent), width_(width), least_(least) {}
  QSize sizeHint() const override { return QLabel::sizeHint().expandedTo(QSize(width_, 0)); }
  QSize minimumSizeHint() const override {
    return QLabel::minimumSizeHint().expandedTo(QSize(least_, 0));
  }

 private:
  int width_;
  int least_;
};

// The COM list re-enumerates the ports each time it opens.
class PortComboBox : public QComboBox {
 public:
  using QComboBox::QComboBox;
  std::function<void()> onDropDown;
  void showPopup() override {
    if (onDropDown) onDropDown();
    QComboBox::showPopup();
  }
};

}  // namespace

QAction* MainWindow::LoggerExportAction(LoggerFormat id) const {
  for (const ExportFormat& format : ExportFormats()) {
    if (format.id == id) return Action(QString::fromStdString(LoggerExportName(format)));
  }
  return nullptr;
}

QAction* MainWindow::WindowAction(MapKind kind) const {
  return Action(QString::fromLatin1(WindowItemName(kind)));
}

void MainWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MenuBar");
  for (const MenuEntry& entry : MenuEntries()) {
    const QString name = QString::fromLatin1(entry.name);
    QMenu* in = menus_.value(QString::fromLatin1(entry.menu));
    // The entries live as long as the program: the handlers may keep them.
    auto run = [this, &entry] { entry.handler(*this); };
    switch (entry.kind) {
      case MenuEntry::Menu: {
        QMenu* menu = bar->addMenu(CaptionOf(entry));
        menu->setObjectName(name);
        menus_.insert(name, menu);
        break;
      }
      case MenuEntry::Submenu: {
        QMenu* menu = in->addMenu(CaptionOf(entry));
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        if (*entry.icon) menu->setIcon(ShellIcon(entry.icon));
        if (entry.handler) connect(menu, &QMenu::aboutToShow, this, run);
        menus_.insert(name, menu);
        actions_.insert(name, menu->menuAction());
        break;
      }
      case MenuEntry::Separator:
        in->addSeparator();
        break;
      case MenuEntry::Item: {
        QAction* action = in->addAction(CaptionOf(entry));
        action->setObjectName(name);
        if (*entry.icon) action->setIcon(ShellIcon(entry.icon));
        if (entry.data >= 0) action->setData(entry.data);
        action->setCheckable(entry.checkable);
        if (entry.hidden) action->setVisible(false);
        if (entry.handler) connect(action, &QAction::triggered, this, run);
        actions_.insert(name, action);
        break;
      }
    }
  }
  Action("quitAction")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void MainWindow::BuildToolBar() {
  toolBar = addToolBar(tr("Tool bar"));
  toolBar->setObjectName("toolBar");
  toolBar->setMovable(false);
  toolBar->setIconSize(QSize(48, 48));
  toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);

  auto* panel = new QWidget(toolBar);
  panel->setObjectName("PortPanel");
  panel->setFixedSize(136, 54);
  auto* combo = new PortComboBox(panel);
  combo->setObjectName("portCombo");
  combo->setGeometry(8, 11, 120, 31);
  QFont comboFont = combo->font();
  comboFont.setPixelSize(19);
  combo->setFont(comboFont);
  combo->onDropDown = [this] { RefreshPortList(); };
  portCombo = combo;
  connect(portCombo, &QComboBox::activated, this, &MainWindow::onPortChosen);
  toolBar->addWidget(panel);
  toolBar->addSeparator();

  // The commands of the table that are also tool buttons; Connect stands apart from the rest.
  bool first = true;
  for (const MenuEntry& entry : MenuEntries()) {
    if (!entry.toolName) continue;
    QAction* action = toolBar->addAction(ShellIcon(entry.icon), CaptionOf(entry));
    action->setObjectName(QString::fromLatin1(entry.toolName));
    connect(action, &QAction::triggered, this, [this, &entry] { entry.handler(*this); });
    actions_.insert(action->objectName(), action);
    if (first) toolBar->addSeparator();
    first = false;
  }
}

void MainWindow::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName("StatusBar");
  bar->setSizeGripEnabled(false);
  for (int i = 0; i < 5; ++i) {
    auto* panel =
        new StatusPanel(kPanelWidths[i], i == kProgressPanel ? kLeastProgressWidth : 0, bar);
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    panel->setFrameShape(QFrame::StyledPanel);
    bar->addWidget(panel, i == kProgressPanel ? 1 : 0);
    statusPanels_[i] = panel;
  }
  // The progress bar lies over panel 3, 2 pixels inside it.
  progressBar = new QProgressBar(statusPanels_[kProgressPanel]);
  progressBar->setObjectName("progressBar");
  progressBar->setRange(0, 100);
  progressBar->setTextVisible(false);
  auto* layout = new QHBoxLayout(statusPanels_[kProgressPanel]);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->addWidget(progressBar);
  progressBar->hide();
  agpsCancelButton = new QToolButton(statusPanels_[kProgressPanel]);
  agpsCancelButton->setObjectName("agpsCancelButton");
  agpsCancelButton->setText(tr("Cancel"));
  agpsCancelButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
  layout->addWidget(agpsCancelButton);
  agpsCancelButton->hide();
  libraryStatus = new QLabel(bar);
  libraryStatus->setObjectName("libraryStatus");
  bar->addPermanentWidget(libraryStatus);
}

}  // namespace kv
