#pragma once

class PhotoReel;

// What a reel tells its screen; all optional. Implemented by QObjects (screens): the reel holds it guarded.
class PhotoReelDelegate {
 public:
  virtual ~PhotoReelDelegate() = default;
  // The will-callbacks come before the index moves, the did-callbacks one transition later.
  virtual void slideShowWillShowNext(PhotoReel* reel) { (void)reel; }
  virtual void slideShowWillShowPrevious(PhotoReel* reel) { (void)reel; }
  virtual void slideShowDidShowNext(PhotoReel* reel) { (void)reel; }
  virtual void slideShowDidShowPrevious(PhotoReel* reel) { (void)reel; }
  virtual void slideShowDidSwipeLeft(PhotoReel* reel) { (void)reel; }
  virtual void slideShowDidSwipeRight(PhotoReel* reel) { (void)reel; }
  virtual void slideShowDidClick(PhotoReel* reel) { (void)reel; }
};
