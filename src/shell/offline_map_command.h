// Window > Add Offline Map...: the user picks an MBTiles file, which is added to the tile store
// as an offline map (checked whole first; a faulty file is refused with its reason). The map
// windows show its tiles at once, and its attribution in windows opened afterwards.
#pragma once

class QWidget;

namespace kv {

class Feedback;
class UserDialogs;

void AddOfflineMap(QWidget* parent, UserDialogs& dialogs, const Feedback& feedback);

}  // namespace kv
