// What the device, AGPS and export procedures "show": the message box, the progress bar, the
// hourglass cursor, and a pump that keeps a window painted while a procedure waits. The
// desktop program implements it with Qt, kvctl with the terminal, the tests with a recorder.
#pragma once

#include <string>

namespace kv {

class Feedback {
 public:
  virtual ~Feedback() = default;
  // A modal message box with an OK button; returns when the user has read it.
  virtual void ShowMessage(const std::string& text) = 0;
  // The progress bar (0-100): shown or hidden, and its position.
  virtual void ShowProgress(bool visible) = 0;
  virtual void SetProgress(int percent) = 0;
  // What the progress bar stands for now ("Sending to KV-70: packet 12 of 598"); empty for
  // nothing.
  virtual void SetProgressText(const std::string&) {}
  // The busy (hourglass) cursor.
  virtual void SetBusyCursor(bool busy) = 0;
  // Called every 20 ms or so while a procedure sleeps for bytes; processes pending events
  // except user input. Does nothing outside the desktop program.
  virtual void Pump() {}
  // The reason behind the message just shown, such as "/tmp/x.kml: No space left on device".
  // The desktop program shows its message alone; kvctl prints this on the line after it.
  virtual void ShowDetail(const std::string&) {}
  // True once the program has been asked to stop (a signal, the window closed or the session
  // ending). Procedures look at it between exchanges: the current exchange ends, the
  // procedure runs its cleanup (leaving pass-through, finishing a started upload) and fails.
  virtual bool Cancelled() const { return false; }
};

// Hands everything to another feedback; a derived class overrides what it shows otherwise.
class ForwardingFeedback : public Feedback {
 public:
  explicit ForwardingFeedback(Feedback& outer) : outer_(outer) {}
  void ShowMessage(const std::string& text) override { outer_.ShowMessage(text); }
  void ShowProgress(bool visible) override { outer_.ShowProgress(visible); }
  void SetProgress(int percent) override { outer_.SetProgress(percent); }
  void SetProgressText(const std::string& text) override { outer_.SetProgressText(text); }
  void SetBusyCursor(bool busy) override { outer_.SetBusyCursor(busy); }
  void Pump() override { outer_.Pump(); }
  void ShowDetail(const std::string& text) override { outer_.ShowDetail(text); }
  bool Cancelled() const override { return outer_.Cancelled(); }

 protected:
  Feedback& outer_;
};

// Shows nothing; for callers that only want the result.
class SilentFeedback : public Feedback {
 public:
  void ShowMessage(const std::string&) override {}
  void ShowProgress(bool) override {}
  void SetProgress(int) override {}
  void SetBusyCursor(bool) override {}
};

}  // namespace kv
