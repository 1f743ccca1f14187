#pragma once

#include <QPixmap>
#include <QString>
#include <QUrl>
#include <variant>

class PhotoReel;

// One picture of a reel: shown as it is, a bundled picture by name ("no-pic"), or a picture to load from the web.
using PhotoReelItem = std::variant<QPixmap, QString, QUrl>;

// Supplies a reel's pictures; the reel asks each time it needs one. Implemented by QObjects (screens): the reel
// holds it guarded and forgets it when it goes.
class PhotoReelDataSource {
 public:
  virtual ~PhotoReelDataSource() = default;
  virtual int slideShowImagesNumber(PhotoReel* reel) = 0;
  virtual PhotoReelItem slideShowObjectAtIndex(PhotoReel* reel, int index) = 0;
};
