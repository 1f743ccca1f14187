#pragma once

#include <QStringList>

// Fetches the pictures the settings name into the image cache ahead of use.
class ImagePreload {
 public:
  // Texts that are no URL are skipped.
  static void preloadImages(const QStringList& urls);
};
