#include "core/ImagePreload.h"

#include <QStringList>
#include <QUrl>

#include "platform/ImageLoader.h"

void ImagePreload::preloadImages(const QStringList& urls) {
  QStringList usable;
  for (const QString& text : urls) {
    const QUrl url(text, QUrl::StrictMode);
    if (url.isValid() && !url.scheme().isEmpty()) usable.append(text);
  }
  if (!usable.isEmpty()) ImageLoader::shared().prefetch(usable);
}
