#pragma once

#include <QString>

// What the application reads about the device and its system: the libraries above platform/ and the
// screens ask here rather than the system itself.
namespace SystemFacts {

// The machine field of uname ("x86_64", "aarch64"), else the processor architecture.
QString deviceName();
// The version of the operating system, else of its kernel.
QString osVersion();
// True when a file (or folder) is at the path.
bool fileExists(const QString& path);
// Makes a font file available to the application; false when it cannot be loaded.
bool addFont(const QString& path);

}  // namespace SystemFacts
