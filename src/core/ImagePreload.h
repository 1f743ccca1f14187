#pragma once

#include <QStringList>

class QObject;

// Fetches pictures into the image cache ahead of use.
class ImagePreload {
 public:
  // Texts that are no URL are skipped. With an owner, the fetch lasts as long as the owner does, and replaces what the
  // owner asked for before and is not under way yet.
  static void preloadImages(const QStringList& urls, QObject* owner = nullptr);
};
