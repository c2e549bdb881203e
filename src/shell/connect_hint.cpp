/*
 * Shows a centred card in the MDI area's viewport, under the map windows, telling how to connect
 * the unit; it is hidden while the unit is linked. The constructor builds the card, follows the
 * viewport's size through an event filter and fills in the text. Refresh rebuilds the title and
 * advice from MainWindow's DeviceState and UnitAwaited and refits the card, because the advice's
 * height changes. PortRefused separates "no permission" from "port gone" with access() on the
 * device file.
 */
#include "shell/connect_hint.h"

#include <unistd.h>

#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/main_window.h"
#include "shell/unit_ports.h"

namespace kv {
namespace {

constexpr int kCardWidth = 560;

}  // namespace

bool PortRefused(const std::string& port) {
  // The F_OK test comes first so a port that has vanished gives false; a file that exists but
  // cannot be opened for both reading and writing gives true.
  return ::access(port.c_str(), F_OK) == 0 && ::access(port.c_str(), R_OK | W_OK) != 0;
}

// Its parent is the viewport, so it fills the area behind the subwindows rather than being one of
// them.
ConnectHint::ConnectHint(MainWindow& main) : QWidget(main.MdiArea()->viewport()), main_(main) {
  setObjectName("ConnectHint");
  auto* card = new QWidget(this);
  card->setObjectName("ConnectHintCard");
  card->setAttribute(Qt::WA_StyledBackground);
  title = new QLabel(card);
  title->setObjectName("connectHintTitle");
  advice = new QLabel(card);
  advice->setObjectName("connectHintAdvice");
  advice->setWordWrap(true);
  advice->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* cardLayout = new QVBoxLayout(card);
  cardLayout->setContentsMargins(24, 20, 24, 20);
  cardLayout->setSpacing(10);
  cardLayout->addWidget(title);
  cardLayout->addWidget(advice);
  card_ = card;
  auto* layout = new QVBoxLayout(this);
  // Stretches of 1 above and 2 below place the card a third of the way down the free height.
  layout->addStretch(1);
  layout->addWidget(card, 0, Qt::AlignHCenter);
  layout->addStretch(2);
  // The viewport gets no layout for this widget, so its resizes are watched to keep the hint
  // covering it.
  parentWidget()->installEventFilter(this);
  setGeometry(parentWidget()->rect());
  FitCard();
  Refresh();
}

bool ConnectHint::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) {
    setGeometry(parentWidget()->rect());
    FitCard();
  }
  // The base result is passed on, so the resize still reaches the viewport.
  return QWidget::eventFilter(watched, event);
}

void ConnectHint::FitCard() {
  // The advice wraps within the card: as wide as the area allows, up to a reading width, and
  // as high as the wrapped lines need at that width (a layout under an alignment would give
  // it the height of a wider guess and cut the last line).
  const int width = std::min(kCardWidth, std::max(200, this->width() - 32));
  card_->setFixedWidth(width);
  QLayout* layout = card_->layout();
  const int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                 : layout->totalSizeHint().height();
  card_->setFixedHeight(height);
}

QString ConnectHint::Advice() const {
  // State() is called through a const_cast, because this method is const.
  const DeviceState& state = const_cast<MainWindow&>(main_).State();
  QStringList lines;
  // The "pulled out" line comes first, and the port advice follows it after a blank line.
  if (main_.UnitAwaited()) {
    lines << tr("The KV-70 was pulled out. Plug it in again: it is connected by itself.");
  }
  if (state.portNames.empty()) {
    lines << tr(
        "Plug the KV-70 into this computer with its USB cable and switch it on. Its "
        "port then appears in the list on the tool bar.");
    return lines.join(QStringLiteral("\n\n"));
  }
  QStringList names;
  for (const std::string& port : state.portNames) {
    names << QString::fromStdString(PortDisplayName(port));
  }
  const int selected = state.selectedPort;
  // A selectedPort of −1 or past the list's end counts as no choice, so no permission check is
  // made.
  const bool chosen = selected >= 0 && static_cast<size_t>(selected) < state.portNames.size();
  if (chosen && PortRefused(state.portNames[selected])) {
    lines << tr("This user may not open %1. Install the udev rule that comes with KVconfig (the "
                "Debian package installs it), add yourself to the dialout group with \"sudo "
                "usermod -aG dialout $USER\" and log in again.")
                 .arg(names[selected]);
  } else if (!main_.UnitAwaited()) {
    lines << tr("Choose the KV-70's port in the list on the tool bar (%1) and press Connect.")
                 .arg(names.join(QStringLiteral(", ")));
  }
  return lines.join(QStringLiteral("\n\n"));
}

void ConnectHint::Refresh() {
  if (const_cast<MainWindow&>(main_).State().linked) {
    hide();
    return;
  }
  title->setText(tr("No KV-70 is connected"));
  advice->setText(Advice());
  FitCard();
  // lower() keeps the hint beneath any map window when it appears again; while it is already
  // shown, only its text and size change.
  if (isHidden()) {
    lower();
    show();
  }
}

}  // namespace kv
