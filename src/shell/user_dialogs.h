// Everything the desktop program asks of the user in a modal box: messages, yes/no questions
// and the file dialogs. The program uses the Qt boxes; tests put their own in place.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class QWidget;

namespace kv {

struct Confirmation;
struct ConfirmAnswer;

class UserDialogs {
 public:
  virtual ~UserDialogs() = default;
  // A modal message box with an OK button.
  virtual void Show(const QString& text) = 0;
  // A Yes/No box titled "KVconfig"; true for Yes.
  virtual bool Ask(const QString& text) = 0;
  // The save dialog titled `title` (what is saved), asking before an existing file is
  // replaced; empty when cancelled.
  virtual QString SaveFileName(const QString& title, const QString& filter,
                               const QString& defaultSuffix, const QString& proposedName) = 0;
  // The open dialog for an existing file, titled by what `filter` offers; empty when
  // cancelled.
  virtual QString OpenFileName(const QString& filter) = 0;
  // The question before data is destroyed (see confirmation.h), Cancel as the default button.
  // One showing; Confirm() asks again after an offer has run. Without a box of its own a
  // dialog set cancels, so nothing is destroyed unasked.
  virtual ConfirmAnswer Confirm(const Confirmation& confirmation);
  // One of `items` picked from a list under `text`: its index, or -1 when cancelled. Boxes
  // that cannot ask take the first.
  virtual int Choose(const QString& text, const QStringList& items) {
    (void)text;
    return items.isEmpty() ? -1 : 0;
  }
};

class QtUserDialogs : public UserDialogs {
 public:
  explicit QtUserDialogs(QWidget* parent) : parent_(parent) {}
  void Show(const QString& text) override;
  bool Ask(const QString& text) override;
  QString SaveFileName(const QString& title, const QString& filter, const QString& defaultSuffix,
                       const QString& proposedName) override;
  QString OpenFileName(const QString& filter) override;
  ConfirmAnswer Confirm(const Confirmation& confirmation) override;
  int Choose(const QString& text, const QStringList& items) override;

 private:
  QWidget* parent_;
  QMap<QString, QString> lastFolders_;  // by file filter: the folder used last
};

}  // namespace kv
