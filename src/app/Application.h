#pragma once

class QApplication;

namespace Application {
// Names the application, loads the bundled fonts and sets the interface direction; call once the
// QApplication exists.
void prepare(QApplication& app);
// Runs the whole application: launch, first screen, event loop, termination.
int run(int argc, char** argv);
}  // namespace Application
