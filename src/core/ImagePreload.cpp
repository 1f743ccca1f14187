#include "core/ImagePreload.h"

#include <QStringList>
#include <QUrl>

#include "platform/ImageLoader.h"

void ImagePreload::preloadImages(const QStringList& urls, QObject* owner) {
  QStringList usable;
  for (const QString& text : urls) {
    const QUrl url(text, QUrl::StrictMode);
    if (url.isValid() && !url.scheme().isEmpty()) usable.append(text);
  }
  // An owner that now wants nothing drops what it asked for before.
  if (!usable.isEmpty() || owner) ImageLoader::shared().prefetch(usable, owner);
}
