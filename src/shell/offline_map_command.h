// Adding an offline map: the user picks an MBTiles file, which is added to the tile store
// (checked whole first; a faulty file is refused with its reason). A map of a name the store
// holds already replaces it only after the user says so. The map windows show its tiles at
// once.
#pragma once

class QWidget;

namespace kv {

class Feedback;
class UserDialogs;

// True when the store's maps changed (one was added or replaced).
bool AddOfflineMap(QWidget* parent, UserDialogs& dialogs, const Feedback& feedback);

}  // namespace kv
