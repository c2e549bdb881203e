// A Feedback that keeps every event in order, for tests and for callers that show the
// messages later (kvctl prints them at the end of a command).
#pragma once

#include <string>
#include <vector>

#include "link/feedback.h"

namespace kv {

class RecordingFeedback : public Feedback {
 public:
  void ShowMessage(const std::string& text) override {
    messages.push_back(text);
    events.push_back("message:" + text);
  }
  void ShowProgress(bool visible) override {
    progressVisible = visible;
    events.push_back(visible ? "progress:show" : "progress:hide");
  }
  void SetProgress(int percent) override {
    progress = percent;
    progressValues.push_back(percent);
  }
  void SetProgressText(const std::string& text) override {
    if (progressTexts.empty() || progressTexts.back() != text) progressTexts.push_back(text);
  }
  void SetBusyCursor(bool busy) override {
    this->busy = busy;
    events.push_back(busy ? "cursor:busy" : "cursor:default");
  }
  void ShowDetail(const std::string& text) override { details.push_back(text); }
  bool Cancelled() const override { return cancelled; }

  std::vector<std::string> messages;
  std::vector<std::string> events;
  std::vector<int> progressValues;
  std::vector<std::string> progressTexts;  // each text once, in order
  std::vector<std::string> details;
  bool cancelled = false;
  bool progressVisible = false;
  bool busy = false;
  int progress = 0;
};

}  // namespace kv
