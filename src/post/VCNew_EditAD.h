#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QVariant>
#include <memory>

#include "net/RoutedRequests.h"
#include "platform/Json.h"
#include "platform/ViewController.h"

class AdSend;
class BusyIndicator;
class PictureList;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

// The ad form with a fixed set of fields. In edit mode it is filled from one of the user's ads and sends the
// changes; in new-ad mode it starts empty, offers a free or a featured ad, and sends a new ad of the category its
// opener set. Up to three pictures follow the ad, one request each; the send (an AdSend) goes on when the form is
// left. Openers set the inputs by name (setProperty)
// before the form loads: "edit", "dic_edit_ad" (the ad as Json, its JSON text or a QVariantMap), "cat_id",
// "str_cat_title", "str_state".
class VCNew_EditAD : public ViewController {
  Q_OBJECT
  Q_PROPERTY(bool edit READ edit WRITE setEdit)
  Q_PROPERTY(QVariant dic_edit_ad READ dicEditAdVariant WRITE setDicEditAdVariant)
  Q_PROPERTY(int cat_id READ cat_id WRITE setCat_id)
  Q_PROPERTY(QString str_cat_title READ str_cat_title WRITE setStr_cat_title)
  Q_PROPERTY(QString str_state READ str_state WRITE setStr_state)
 public:
  static constexpr int kMaxPictures = 3;

  explicit VCNew_EditAD(QWidget* parent = nullptr);
  ~VCNew_EditAD() override;

  bool edit() const { return edit_; }
  void setEdit(bool edit) { edit_ = edit; }
  const Json& dic_edit_ad() const { return dicEditAd_; }
  void setDic_edit_ad(const Json& ad) { dicEditAd_ = ad; }
  int cat_id() const { return catId_; }
  void setCat_id(int id) { catId_ = id; }
  QString str_cat_title() const { return strCatTitle_; }
  void setStr_cat_title(const QString& title) { strCatTitle_ = title; }
  QString str_state() const { return strState_; }
  void setStr_state(const QString& state) { strState_ = state; }

  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void prepareForSegue(const Segue& segue, QObject* sender) override;

  void clickSend();
  void clickFree();
  void clickVIP();
  void clickAddPic();
  void clickPic(int slot);  // 1 to 3
  void clickState();

  // The picture as it is sent: AdPicture::kHeight points high, the width in proportion (truncated), at the screen's
  // scale. A null picture for one without a size.
  static QImage imageWithImage(const QImage& picture);
  // Base64 of the picture's JPEG at full quality.
  static QString imageToString(const QImage& picture);

  QScrollArea* scrollView = nullptr;
  QWidget* view_form = nullptr;
  QLineEdit* txt_title = nullptr;
  QLineEdit* txt_price = nullptr;
  QLineEdit* txt_city = nullptr;
  QLineEdit* txt_street = nullptr;
  QLineEdit* txt_tags = nullptr;
  QLineEdit* txt_mobile = nullptr;
  QLineEdit* txt_email = nullptr;
  QPlainTextEdit* txt_description = nullptr;
  QLabel* lbl_state = nullptr;
  QLabel* lbl_cat = nullptr;
  // Says that the ad is on the site and only its featured payment remains.
  QLabel* lbl_payment_only = nullptr;
  QPushButton* btn_state = nullptr;
  QPushButton* btn_free = nullptr;
  QPushButton* btn_vip = nullptr;
  QPushButton* btn_add_pic = nullptr;
  QPushButton* btn_send = nullptr;
  QLabel* img1 = nullptr;
  QLabel* img2 = nullptr;
  QLabel* img3 = nullptr;
  QPushButton* btn_pic1 = nullptr;
  QPushButton* btn_pic2 = nullptr;
  QPushButton* btn_pic3 = nullptr;
  BusyIndicator* loading = nullptr;

 private:
  QVariant dicEditAdVariant() const;
  void setDicEditAdVariant(const QVariant& ad);
  void fillFromAd();
  void setChoiceButtons();
  void picked(const QImage& picture);
  QLabel* slot(int n) const;
  QPushButton* removeButton(int n) const;
  // Each slot shows its picture, in list order.
  void showPictures();
  void setRemovePicButton();
  void picturesFailed(int missing);
  // The edited ad as it stands once the site saved the request.
  Json editedAd(const Json& in) const;
  void onPrice(const QString& str_data);
  void sendComplete();
  void goPayment();
  void setBusy(bool busy);

  bool edit_ = false;
  Json dicEditAd_;
  int catId_ = 0;
  QString strCatTitle_;
  QString strState_;

  std::shared_ptr<PictureList> arr_pics;
  QHash<int, QPixmap> shownPictures_;  // by picture id, at the slots' size
  bool btn_free_checked = false;
  bool btn_vip_checked = false;
  int ads_id = 0;
  QString str_link_price;
  QString str_link_send;
  QString str_link_payment;
  // The ad is on the site; the featured payment did not open.
  bool paymentDue_ = false;

  RoutedRequests priceRequest_;
  QPointer<AdSend> send_;
};
