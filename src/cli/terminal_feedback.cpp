/*
 * Collects a command's messages while it runs and draws a progress bar on standard error only when
 * standard error is a terminal. Finish clears the bar, then prints every collected line to
 * standard output on success or to standard error on failure or after a stop signal. The bar is
 * redrawn in place whenever its visibility, percent or text changes.
 */
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "cli/cli_common.h"
#include "protocol/unit_text.h"

namespace kv::cli {
namespace {

constexpr int kBarWidth = 40;

}  // namespace

TerminalFeedback::TerminalFeedback() : terminal_(::isatty(STDERR_FILENO) == 1) {}

TerminalFeedback::~TerminalFeedback() { Clear(); }

void TerminalFeedback::ShowMessage(const std::string& text) {
  if (!text.empty()) messages_.push_back(text);
}

void TerminalFeedback::ShowDetail(const std::string& text) {
  if (!text.empty()) messages_.push_back(text);
}

void TerminalFeedback::ShowProgress(bool visible) {
  if (visible == visible_) return;
  // Clear does nothing unless visible_ is still true, so it has to run before visible_ is set to
  // false, or the bar would stay on the line.
  if (!visible) Clear();
  visible_ = visible;
  if (visible_) Draw();
}

void TerminalFeedback::SetProgress(int percent) {
  if (percent == percent_) return;
  percent_ = percent;
  if (visible_) Draw();
}

void TerminalFeedback::SetProgressText(const std::string& text) {
  if (text == progressText_) return;
  progressText_ = text;
  if (visible_) Draw();
}

void TerminalFeedback::Draw() {
  if (!terminal_) return;
  // 37% gives 37 * 40 / 100 = 14 '#' and 26 spaces; the bar keeps its 40 columns only while
  // percent_ stays within 0..100.
  int filled = percent_ * kBarWidth / 100;
  std::fprintf(stderr, "\r\033[K[%s%s] %3d%% %s", std::string(filled, '#').c_str(),
               std::string(kBarWidth - filled, ' ').c_str(), percent_,
               EscapedText(progressText_).c_str());
  std::fflush(stderr);
}

void TerminalFeedback::Clear() {
  if (!terminal_ || !visible_) return;
  std::fprintf(stderr, "\r\033[K");
  std::fflush(stderr);
}

int TerminalFeedback::Finish(bool ok) {
  ShowProgress(false);
  const int signo = StopSignal();
  if (signo != 0) ok = false;
  std::ostream& out = ok ? std::cout : std::cerr;
  for (const auto& message : messages_) out << message << "\n";
  if (signo != 0) out << "kvctl: stopped by " << StopSignalName(signo) << "\n";
  // Standard output is flushed once, at the end of main, which reports a failed write.
  if (!ok) out.flush();
  messages_.clear();
  // This follows the shell's convention of 128 + the signal number, which is 130 for SIGINT.
  if (signo != 0) return 128 + signo;
  return ok ? kExitOk : kExitFailure;
}

}  // namespace kv::cli
