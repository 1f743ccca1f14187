#pragma once

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QUrl>
#include <vector>

#include "browse/AdPictures.h"
#include "core/FieldDef.h"
#include "net/GetDataDelegate.h"
#include "platform/Json.h"
#include "platform/PhotoReel.h"
#include "platform/ViewController.h"
#include "platform/WebViewDelegate.h"

class BarButtonItem;
class WebView;

// The ad page: the pictures in a slider, the title, category and time, a body of the ad's custom fields (icons,
// translated labels, the location as a small map) followed by its own description, and the favourite, share and call
// buttons; the owner's edit, sold and delete buttons only when the user's own ads opened it.
class VCShowAD : public ViewController, public WebViewDelegate, public GetDataDelegate {
  Q_OBJECT
  // Set by name by the ad forms once the site saved an edit of the ad.
  Q_PROPERTY(Json AD READ AD WRITE applyAD)
 public:
  explicit VCShowAD(QWidget* parent = nullptr);

  void setAD(const Json& ad) { ad_ = ad; }
  const Json& AD() const { return ad_; }
  // The ad as it now stands: a page already built shows its new title, fields and description.
  void applyAD(const Json& ad);
  void setMyAD(bool mine) { myAd_ = mine; }
  bool myAD() const { return myAd_; }

  void loadView() override;
  void viewDidLoad() override;
  void prepareForSegue(const Segue& segue, QObject* sender) override;

  // The buttons.
  void click_fav();
  void click_share();
  void click_call();
  void clickEdit();
  void clickSale();
  void clicRemove();
  // Opens the gallery (a tap on the slider).
  void goZoomPics(int index);

  // The replies of mark-sold and delete.
  void onCompleteData(const QByteArray& data, const QString& str_data) override;
  void onError(int code) override;

  void setupSlider();
  // Whether the body view may go to the URL: the document itself once, nothing after; clicked web, phone, message and
  // mail links go to the system instead, with only the parts of their kind.
  bool handleWebViewLink(const QUrl& url, WebViewNavigationType type);

  bool shouldStartLoadWithRequest(WebView* webView, const QUrl& url, WebViewNavigationType type) override;
  void webViewDidFinishLoad(WebView* webView) override;

  // Outlets.
  PhotoReel* slideshow = nullptr;
  QLabel* img_nopic = nullptr;
  BarButtonItem* btn_edit = nullptr;
  BarButtonItem* btn_sale = nullptr;
  BarButtonItem* btn_remove = nullptr;
  // Leads to the promotion of the owner's ad.
  BarButtonItem* btn_upgrade = nullptr;
  QPushButton* btn_fav = nullptr;
  QPushButton* btn_share = nullptr;
  QPushButton* btn_call = nullptr;
  QScrollArea* crl_view = nullptr;
  QLabel* lbl_title = nullptr;
  QLabel* lbl_cat = nullptr;
  QLabel* lbl_time = nullptr;
  WebView* content = nullptr;

  // The slider's start after the page loads.
  static constexpr int kSliderStartMs = 1000;

 signals:
  // The body finished a load (it may report several).
  void bodyDidFinishLoad();

 private:
  QString str_ad_title;
  QString str_mobile;
  bool btn_vip_checked = false;
  AdPictures pictures_;
  FieldDefs arr_fields;

  void setupOwnerButtons();
  void loadBody();
  void showTitle();
  void setupCallButton();
  void setupIconButtons();
  void showFavourite();
  void send(const QString& url);

  Json ad_;
  bool myAd_ = false;
  bool awaitingDocument_ = false;
};
