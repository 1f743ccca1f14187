#pragma once

#include <QApplication>
#include <memory>

// How the process draws. As the application object is made, the web engine makes a shared OpenGL context; on a
// machine without a GPU that loads the software rasteriser and its compiler, about half a second of every start, for
// pages that draw as well without it. So where no GPU is present, the engine and the web views draw in software and
// nothing of OpenGL is loaded. A rendering chosen through the environment is left as it is.
namespace Rendering {

// Makes the application object (after WebViewProfile::prepareProcess), drawing in software where no GPU is present.
std::unique_ptr<QApplication> makeApplication(int& argc, char** argv);
// Whether the machine has a GPU the process may use: a render node it can open.
bool gpuPresent();
// Whether makeApplication keeps the engine's OpenGL set-up: a GPU is present, or a rendering was chosen through Qt's
// environment variables or the engine's flags that choose one (--use-gl, --use-angle, --disable-gpu,
// --disable-gpu-compositing in QTWEBENGINE_CHROMIUM_FLAGS).
bool keepsOpenGL();

}  // namespace Rendering
