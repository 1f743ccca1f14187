/*
 * Shows the pictures given to setArr_pic in a PhotoReel that never starts on its own, under the
 * title given to setStr_title. Both must be set before viewDidLoad builds the reel. The counter is
 * redrawn on every move, and keys other than Escape go to the base class.
 */
#include "browse/VCPicGallery.h"

#include <QKeyEvent>

#include "platform/NavigationController.h"
#include "ui_VCPicGallery.h"

VCPicGallery::VCPicGallery(QWidget* parent) : ViewController(parent) {}

void VCPicGallery::loadView() {
  Ui::VCPicGallery ui;
  ui.setupUi(this);
  slidShow = ui.slidShow;
  lbl_counter = ui.lbl_counter;
}

void VCPicGallery::viewDidLoad() {
  setup();
  setTitle(str_title);
}

void VCPicGallery::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  slidShow->setFocus();
}

void VCPicGallery::keyPressEvent(QKeyEvent* event) {
  NavigationController* nav = navigationController();
  // Escape pops only when this screen is on top of its stack, so it never closes a screen shown
  // above it.
  if (event->key() != Qt::Key_Escape || !nav || nav->topViewController() != this) {
    ViewController::keyPressEvent(event);
    return;
  }
  nav->popViewController(true);
}

void VCPicGallery::setup() {
  pictures_.setTexts(arr_pic);
  pictures_.onMoved = [this](PhotoReel*) { showCounter(); };
  // Never started: it moves only when swiped.
  pictures_.configure(slidShow, PhotoReelImageView::ContentMode::AspectFit);
  showCounter();
}

void VCPicGallery::showCounter() {
  // The index is zero-based, so the third of seven pictures reads 3/7.
  lbl_counter->setText(QStringLiteral("%1/%2").arg(slidShow->currentIndex() + 1).arg(arr_pic.size()));
}
