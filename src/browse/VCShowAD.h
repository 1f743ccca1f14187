#pragma once

#include "platform/Json.h"
#include "platform/ViewController.h"

class QLabel;

// The ad page as far as it exists yet: the ad's title.
class VCShowAD : public ViewController {
  Q_OBJECT
 public:
  explicit VCShowAD(QWidget* parent = nullptr);

  void setAD(const Json& ad) { ad_ = ad; }
  const Json& AD() const { return ad_; }
  void setMyAD(bool mine) { myAd_ = mine; }
  bool myAD() const { return myAd_; }

  void loadView() override;
  void viewDidLoad() override;

  QLabel* lbl_title = nullptr;

 private:
  Json ad_;
  bool myAd_ = false;
};
