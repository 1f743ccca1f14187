#pragma once

#include <QByteArray>
#include <QString>

// Files only their owner may read or write (0600), written whole and atomically: the user defaults and
// the secrets file. A write killed half-way leaves a temporary file beside the target; loading the
// target removes such leftovers.
namespace OwnerOnlyFile {

// Replaces the file with the bytes; false (with the reason in error) when it could not be written.
bool write(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Makes an existing file owner-only and removes the temporary files of writes that never finished.
void tidy(const QString& path);

}  // namespace OwnerOnlyFile
