#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <vector>

#include "platform/PhotoReel.h"

// An ad's pictures as a slider shows them: the picture texts of its "images" list as web addresses (escaped, a text
// that gives none keeps its place with the no-picture image) and the slider's settings shared by the ad page and the
// gallery. It feeds the slider and hears it, and hands the moves and taps on. Of an ad's pictures, however many, only
// those next to the one shown are fetched ahead, and those fetches end with it.
class AdPictures : public QObject, public PhotoReelDataSource, public PhotoReelDelegate {
  Q_OBJECT
 public:
  explicit AdPictures(QObject* parent = nullptr) : QObject(parent) {}

  void setTexts(const QStringList& texts);
  const QStringList& texts() const { return texts_; }

  // Horizontal slides of 0.5 s every 4 s once started, swipes to move and a tap told as a click.
  void configure(PhotoReel* reel, PhotoReelImageView::ContentMode mode);

  // Pictures fetched ahead of the one shown: the next ones and the one before, as the slider wraps around.
  static constexpr int kAhead = 2;
  static constexpr int kBehind = 1;

  std::function<void(PhotoReel*)> onMoved;
  std::function<void(PhotoReel*)> onClick;

  int slideShowImagesNumber(PhotoReel* reel) override;
  PhotoReelItem slideShowObjectAtIndex(PhotoReel* reel, int index) override;
  void slideShowWillShowNext(PhotoReel* reel) override;
  void slideShowWillShowPrevious(PhotoReel* reel) override;
  void slideShowDidShowNext(PhotoReel* reel) override;
  void slideShowDidShowPrevious(PhotoReel* reel) override;
  void slideShowDidClick(PhotoReel* reel) override;

 private:
  void prefetchAround(int index);

  QStringList texts_;
  std::vector<QUrl> urls_;
};
