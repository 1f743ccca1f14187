/*
 * Turns the picture texts into URLs and serves them to a PhotoReel as its data source and
 * delegate; each finished move preloads the neighbours of the new picture and then reaches
 * onMoved, each tap reaches onClick. setTexts comes before configure, which preloads around the
 * reel's current index from the URLs already set.
 */
#include "browse/AdPictures.h"

#include "browse/BrowseLog.h"
#include "core/ImagePreload.h"
#include "net/LinkMaker.h"

void AdPictures::setTexts(const QStringList& texts) {
  texts_ = texts;
  urls_.clear();
  // An invalid URL still takes its index, so indexes match the texts; prefetchAround skips it.
  for (const QString& text : texts) urls_.push_back(QUrl(LinkMaker::escape(text), QUrl::StrictMode));
}

void AdPictures::configure(PhotoReel* reel, PhotoReelImageView::ContentMode mode) {
  reel->setPlaceholder(QStringLiteral("no-pic"));
  reel->setDatasource(this);
  reel->setDelegate(this);
  reel->setDelay(4.0);
  reel->setTransitionDuration(0.5);
  reel->setTransitionType(PhotoReel::HorizontalSlide);
  reel->setImagesContentMode(mode);
  reel->addGesture(PhotoReel::SwipesAndClick);
  prefetchAround(reel->currentIndex());
}

void AdPictures::prefetchAround(int index) {
  const int n = int(urls_.size());
  QStringList around;
  const auto add = [&](int offset) {
    // The second modulo wraps negatives: with 5 pictures shown at 0, offsets 1, 2 and -1 give 1, 2
    // and 4. With 2 pictures, 1 and -1 both give 1, listed once; with one or none nothing is
    // added.
    const int at = ((index + offset) % n + n) % n;
    const QString text = urls_[size_t(at)].toString(QUrl::FullyEncoded);
    if (at != index && urls_[size_t(at)].isValid() && !around.contains(text)) around.append(text);
  };
  for (int d = 1; d <= kAhead && n > 1; ++d) add(d);
  for (int d = 1; d <= kBehind && n > 1; ++d) add(-d);
  ImagePreload::preloadImages(around, this);
}

int AdPictures::slideShowImagesNumber(PhotoReel*) { return int(urls_.size()); }

PhotoReelItem AdPictures::slideShowObjectAtIndex(PhotoReel*, int index) {
  // An index out of range gives an empty URL instead of reading past the vector.
  return index >= 0 && index < int(urls_.size()) ? urls_[size_t(index)] : QUrl();
}

void AdPictures::slideShowWillShowNext(PhotoReel* reel) {
  qCDebug(lcBrowse) << "slideShowWillShowNext, index :" << reel->currentIndex();
}

void AdPictures::slideShowWillShowPrevious(PhotoReel* reel) {
  qCDebug(lcBrowse) << "slideShowWillShowPrevious, index :" << reel->currentIndex();
}

void AdPictures::slideShowDidShowNext(PhotoReel* reel) {
  qCDebug(lcBrowse) << "slideShowDidShowNext, index :" << reel->currentIndex();
  prefetchAround(reel->currentIndex());
  if (onMoved) onMoved(reel);
}

void AdPictures::slideShowDidShowPrevious(PhotoReel* reel) {
  qCDebug(lcBrowse) << "slideShowDidShowPrevious, index :" << reel->currentIndex();
  prefetchAround(reel->currentIndex());
  if (onMoved) onMoved(reel);
}

void AdPictures::slideShowDidClick(PhotoReel* reel) {
  qCDebug(lcBrowse) << "slideShowDidShowClick, index :" << reel->currentIndex();
  if (onClick) onClick(reel);
}
