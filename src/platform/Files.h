#pragma once

#include <QString>

// Where the application keeps its files: the writable documents folder and the read-only bundle of
// resources that the build puts together (databases built from SQL, pictures, fonts).
namespace Files {
// The documents folder of the user domain; made when missing.
QString documentsFolder();
// The bundled resources; TARVEX_BUNDLE_DIR in the environment overrides the build's folder.
QString resourcePath();
QString resource(const QString& name);
// Copies a bundled resource into the documents folder unless a file of that name is there already.
// Answers whether the documents copy exists afterwards.
bool copyResourceIfMissing(const QString& name);
}  // namespace Files
