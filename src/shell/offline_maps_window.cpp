/*
 * Shows the tile store's offline maps in a read-only table with Add and Remove buttons. Refresh
 * reopens the store read-only on each call, fills one row per map and a parallel list of ids, and
 * leaves nothing selected, so Remove stays disabled until a row is chosen. Add hands its work to
 * AddOfflineMap; Remove asks first and deletes by the row's id in background work with write
 * access. Both list the maps again before MapsChanged is sent.
 */
#include "shell/offline_maps_window.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "geotag/geotag_run_texts.h"
#include "link/string_table.h"
#include "shell/background_work.h"
#include "shell/confirmation.h"
#include "shell/offline_map_command.h"
#include "shell/user_dialogs.h"
#include "tiles/tile_store.h"
#include "tiles/tile_texts.h"

namespace kv {
namespace {

// The order must match the header labels set in the constructor; kColumnCount, placed last, counts
// the five columns.
enum Column { kName, kArea, kZoom, kSize, kAttribution, kColumnCount };

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  // Without ItemIsEditable, cells can be selected but not edited; the tooltip shows a text cut off
  // by a narrow column.
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  item->setToolTip(text);
  return item;
}

}  // namespace

OfflineMapsWindow::OfflineMapsWindow(QWidget* parent, UserDialogs& dialogs,
                                     const Feedback& feedback)
    : QDialog(parent), dialogs_(dialogs), feedback_(feedback) {
  setObjectName(QStringLiteral("offlineMapsWindow"));
  setWindowTitle(tr("Offline Maps"));
  table_ = new QTableWidget(0, kColumnCount, this);
  table_->setObjectName(QStringLiteral("offlineMapsTable"));
  table_->setHorizontalHeaderLabels(
      {tr("Name"), tr("Area"), tr("Zoom"), tr("Size"), tr("Attribution")});
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // One row at a time: Remove acts on a single map, and with whole-row selection every selected
  // cell shares that row.
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->verticalHeader()->hide();
  table_->setWordWrap(false);
  // The attribution takes the width left; the others fit their texts.
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setSectionResizeMode(kAttribution, QHeaderView::Stretch);
  problem_ = new QLabel(this);
  problem_->setObjectName(QStringLiteral("offlineMapsProblem"));
  problem_->setWordWrap(true);
  problem_->hide();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* add = buttons->addButton(tr("Add..."), QDialogButtonBox::ActionRole);
  add->setObjectName(QStringLiteral("addOfflineMapButton"));
  removeButton_ = buttons->addButton(tr("Remove"), QDialogButtonBox::ActionRole);
  removeButton_->setObjectName(QStringLiteral("removeOfflineMapButton"));
  connect(add, &QPushButton::clicked, this, &OfflineMapsWindow::Add);
  connect(removeButton_, &QPushButton::clicked, this, &OfflineMapsWindow::Remove);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  connect(table_, &QTableWidget::itemSelectionChanged, this,
          [this] { removeButton_->setEnabled(!table_->selectedItems().isEmpty()); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_, 1);
  layout->addWidget(problem_);
  layout->addWidget(buttons);
  // Room for its five columns where the screen has it; inside the screen, frame included,
  // where it is small (a large scale).
  resize(QSize(720, 320).boundedTo(screen()->availableGeometry().size() * 85 / 100));
  Refresh();
}

void OfflineMapsWindow::Refresh() {
  TileStore store(TileStoreQuota());
  // Only read: a missing store lists no maps, and nothing is created or moved.
  const bool opened = store.Open(TileStorePath(), TileStore::Access::Read);
  problem_->setVisible(!opened);
  if (!opened) problem_->setText(QString::fromStdString(StoreProblemText(store)));
  // When the store cannot be opened the list is empty, so earlier rows are cleared and only the
  // problem text shows.
  const std::vector<OfflineMap> maps = opened ? store.OfflineMaps() : std::vector<OfflineMap>{};
  table_->setRowCount(static_cast<int>(maps.size()));
  // ids_ is rebuilt alongside the rows so that ids_[row] is that row's map; the table must stay
  // unsorted for this to hold.
  ids_.clear();
  for (int row = 0; row < static_cast<int>(maps.size()); ++row) {
    const OfflineMap& map = maps[row];
    ids_.push_back(map.id);
    table_->setItem(row, kName, Cell(QString::fromStdString(map.name)));
    table_->setItem(row, kArea, Cell(QString::fromStdString(OfflineMapAreaText(map))));
    table_->setItem(row, kZoom, Cell(tr("%1 to %2").arg(map.minZoom).arg(map.maxZoom)));
    table_->setItem(row, kSize,
                    Cell(tr("%1 tiles, %2")
                             .arg(map.tiles)
                             .arg(QString::fromStdString(MegabytesText(map.bytes)))));
    table_->setItem(row, kAttribution, Cell(QString::fromStdString(map.attribution)));
  }
  // After a rebuild nothing is chosen, so Remove is disabled here directly.
  table_->clearSelection();
  removeButton_->setEnabled(false);
}

void OfflineMapsWindow::Add() {
  const bool changed = AddOfflineMap(this, dialogs_, feedback_);
  // Listed again even when nothing changed, so the table shows the store as it now is.
  Refresh();
  if (changed) emit MapsChanged();
}

void OfflineMapsWindow::Remove() {
  const QList<QTableWidgetItem*> chosen = table_->selectedItems();
  if (chosen.isEmpty()) return;
  const int row = chosen.front()->row();
  // Name and id are read from this row before Refresh rebuilds the rows and ids_.
  const QString name = table_->item(row, kName)->text();
  Confirmation question;
  question.question = tr("Remove the offline map \"%1\" from this computer?").arg(name);
  question.AddLine(table_->item(row, kSize)->text());
  question.proceedCaption = tr("Remove");
  if (!Confirm(dialogs_, question)) return;
  const int64_t id = ids_[row];
  bool removed = false;
  std::string problem;
  // Giving a large map's space back takes a while.
  RunInBackground(this, tr("Removing the offline map..."), feedback_, [&](BackgroundWork&) {
    TileStore store(TileStoreQuota());
    // Deleting needs write access; when the store cannot be opened, nothing is removed and the
    // store's problem is reported.
    if (!store.Open(TileStorePath(), TileStore::Access::Write)) {
      problem = StoreProblemText(store);
      return;
    }
    removed = store.RemoveOfflineMap(id);
    if (!removed) problem = store.Path() + ": " + store.Db().LastError();
  });
  // Listed again whether or not the map went, before any message, so the table behind it is
  // current.
  Refresh();
  if (!removed) {
    dialogs_.Show(QString::fromStdString(TileText(kTextOfflineMapNotRemoved)) + name + "\n" +
                  QString::fromStdString(problem));
    return;
  }
  emit MapsChanged();
}

}  // namespace kv
