#include "shell/user_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "shell/confirmation.h"

namespace kv {

namespace {
const QString kTitle = QStringLiteral("KVconfig");

// This file's texts, under the context the translation sources know them by.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kv::UserDialogs)
};

// What a filter offers, as an open dialog's title names it: "Raw Data Files" of
// "Raw Data Files (*.bin)".
QString KindOf(const QString& filter) {
  const QString first = filter.section(QStringLiteral(";;"), 0, 0);
  const qsizetype pattern = first.indexOf(QStringLiteral(" ("));
  return (pattern < 0 ? first : first.left(pattern)).trimmed();
}
}  // namespace

void QtUserDialogs::Show(const QString& text) {
  QMessageBox::information(parent_, kTitle, text, QMessageBox::Ok);
}

bool QtUserDialogs::Ask(const QString& text) {
  return QMessageBox::question(parent_, kTitle, text, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

QString QtUserDialogs::SaveFileName(const QString& title, const QString& filter,
                                    const QString& defaultSuffix, const QString& proposedName) {
  QFileDialog dialog(parent_, title);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(filter);
  dialog.setDefaultSuffix(defaultSuffix);
  // Each kind of file starts in the folder where the last one of its kind went.
  const QString folder = lastFolders_.value(filter);
  if (!folder.isEmpty()) dialog.setDirectory(folder);
  dialog.selectFile(proposedName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  QString path = dialog.selectedFiles().first();
  lastFolders_[filter] = QFileInfo(path).absolutePath();
  return path;
}

QString QtUserDialogs::OpenFileName(const QString& filter) {
  // Titled by what it opens; it starts where the last file of that kind came from.
  QFileDialog dialog(parent_, Texts::tr("Open: %1").arg(KindOf(filter)));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(filter);
  const QString folder = lastFolders_.value(filter);
  if (!folder.isEmpty()) dialog.setDirectory(folder);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString path = dialog.selectedFiles().first();
  lastFolders_[filter] = QFileInfo(path).absolutePath();
  return path;
}

ConfirmAnswer UserDialogs::Confirm(const Confirmation&) { return {}; }

ConfirmAnswer QtUserDialogs::Confirm(const Confirmation& confirmation) {
  QMessageBox box(QMessageBox::Warning, kTitle, confirmation.question, QMessageBox::NoButton,
                  parent_);
  box.setInformativeText(confirmation.lines.join('\n'));
  std::vector<QPushButton*> offers;
  for (const ConfirmOffer& offer : confirmation.offers) {
    offers.push_back(box.addButton(offer.caption, QMessageBox::ActionRole));
  }
  QPushButton* proceed = box.addButton(confirmation.proceedCaption, QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(cancel);
  box.setEscapeButton(cancel);
  // The box is as wide as its text; buttons held only by the style's minimum width would be
  // squeezed into it and cut their captions ("Export to GPX first…" in Japanese).
  for (QAbstractButton* button : box.buttons()) {
    button->ensurePolished();
    button->setMinimumWidth(button->sizeHint().width());
  }
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  if (clicked == proceed) return {ConfirmAnswer::Proceed, -1};
  for (size_t i = 0; i < offers.size(); ++i) {
    if (clicked == offers[i]) return {ConfirmAnswer::Offer, static_cast<int>(i)};
  }
  return {};
}

int QtUserDialogs::Choose(const QString& text, const QStringList& items) {
  if (items.isEmpty()) return -1;
  bool ok = false;
  const QString item =
      QInputDialog::getItem(parent_, QStringLiteral("KVconfig"), text, items, 0, false, &ok);
  return ok ? static_cast<int>(items.indexOf(item)) : -1;
}

}  // namespace kv
