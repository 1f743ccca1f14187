#pragma once

#include <QLabel>
#include <QStringList>

#include "browse/AdPictures.h"
#include "platform/PhotoReel.h"
#include "platform/ViewController.h"

// The ad's pictures one at a time, large, moved by swiping or the arrow keys only, with a counter such as "3/7" and the
// ad's title. Escape leaves it, as the back button does.
class VCPicGallery : public ViewController {
  Q_OBJECT
 public:
  explicit VCPicGallery(QWidget* parent = nullptr);

  void setArr_pic(const QStringList& pictures) { arr_pic = pictures; }
  const QStringList& arrPic() const { return arr_pic; }
  void setStr_title(const QString& title) { str_title = title; }

  void loadView() override;
  void viewDidLoad() override;
  // The slider takes the keys: the arrows move it at once.
  void viewDidAppear(bool animated) override;
  void setup();

  // Outlets.
  PhotoReel* slidShow = nullptr;
  QLabel* lbl_counter = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void showCounter();

  QStringList arr_pic;
  QString str_title;
  AdPictures pictures_;
};
