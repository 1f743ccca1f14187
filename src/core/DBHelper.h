#pragma once

#include <QStringList>

// Reads the provinces from the documents copy of "state.sqlite" that the application delegate installs.
class DBHelper {
 public:
  // The name of every province ordered by id; empty when the database or its table is missing.
  QStringList getAllState() const;
};
