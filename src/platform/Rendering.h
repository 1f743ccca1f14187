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
// Whether the web views draw through OpenGL: makeApplication kept the engine's OpenGL set-up (or was not used) and
// Qt Quick draws with OpenGL.
bool drawsWithOpenGL();
// Call on a top-level window before it is first shown. Where the web views draw through OpenGL, a web view inside a
// window needs the window's native surface to be an OpenGL one; a window made without it is destroyed and made anew
// when the first web view joins it, which flashes and, without a window manager, loses the keyboard focus. So such a
// window gets that surface from the start.
void prepareTopLevel(QWidget* window);

}  // namespace Rendering
