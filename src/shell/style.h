// The program's look, "Sapphire Kamri": a calm dark-blue style sheet stored as the resource
// SAPPHIREKAMRI, on the Fusion style.
#pragma once

class QApplication;

namespace kv {

// What must be set before the QApplication exists: the map windows' web views share their
// OpenGL contexts with the rest of the program.
void PrepareApplicationGraphics();

// Applies the style; false (and a message box) when the resource cannot be loaded.
bool ApplyStyle(QApplication& app);

}  // namespace kv
