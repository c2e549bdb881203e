// Dialogs that record instead of asking, for the tests of the desktop windows.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

#include "shell/confirmation.h"
#include "shell/user_dialogs.h"

namespace kv::testing {

// Records every box in order; questions take the queued answers (No when none is queued), the
// file dialogs answer the queued paths (cancel when none).
class RecordingDialogs : public UserDialogs {
 public:
  void Show(const QString& text) override {
    messages << text;
    if (onShow) onShow(text);
  }
  bool Ask(const QString& text) override {
    questions << text;
    if (answers.empty()) return false;
    bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  QString SaveFileName(const QString& title, const QString& filter, const QString& suffix,
                       const QString& proposed) override {
    saveTitles << title;
    saveRequests << (filter + "|" + suffix + "|" + proposed);
    return NextPath();
  }
  QString OpenFileName(const QString& filter) override {
    openRequests << filter;
    return NextPath();
  }
  // Records the question (its first line, then its other lines) and answers with the queued
  // answers, then with `confirmDefault`.
  ConfirmAnswer Confirm(const Confirmation& confirmation) override {
    confirmations << (QStringList{confirmation.question} + confirmation.lines).join('\n');
    lastConfirmation = confirmation;
    if (confirmAnswers.empty()) return confirmDefault;
    ConfirmAnswer answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
  }

  QStringList messages;
  QStringList questions;
  QStringList saveRequests;
  QStringList saveTitles;  // the save dialogs' titles, in order
  QStringList openRequests;
  std::deque<bool> answers;
  std::deque<QString> paths;
  QStringList confirmations;
  Confirmation lastConfirmation;
  std::deque<ConfirmAnswer> confirmAnswers;
  ConfirmAnswer confirmDefault;  // Cancel
  std::function<void(const QString&)> onShow;

 private:
  QString NextPath() {
    if (paths.empty()) return {};
    QString path = paths.front();
    paths.pop_front();
    return path;
  }
};

}  // namespace kv::testing
