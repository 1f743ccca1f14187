#pragma once

#include <QString>

#include "platform/Json.h"

// One language of the site's language list.
struct LangEntry {
  int ID = 0;
  QString slug;
  QString title;
  QString icon;
  QString direction;
  QString display;

  // Reads one member of the "language" array; a value that is no object gives an empty entry.
  static LangEntry fromJson(const Json& entry);
  bool isShown() const { return display == QLatin1String("show"); }
};
