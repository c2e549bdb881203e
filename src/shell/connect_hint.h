// What the main area says while no unit is connected: how to connect one. With no port
// listed, plug the unit in; with ports, choose one and press Connect; with a port this user
// may not open, the udev rule and the dialout group. After the unit was pulled out, that it is
// connected again by itself once plugged back in. It lies in the MDI area, under the windows.
#pragma once

#include <QWidget>

class QLabel;

namespace kv {

class MainWindow;

class ConnectHint : public QWidget {
  Q_OBJECT

 public:
  explicit ConnectHint(MainWindow& main);

  // Follows the connection and the port list: hidden while a unit is connected.
  void Refresh();

  QLabel* title;
  QLabel* advice;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The card as wide as the area allows and as high as its wrapped text needs.
  void FitCard();
  QString Advice() const;

  MainWindow& main_;
  QWidget* card_ = nullptr;
};

// True when this user may not open `port` for reading and writing (the udev rule or the
// group membership is missing); false for a port that is gone.
bool PortRefused(const std::string& port);

}  // namespace kv
