/*
 * Shows one ad's page from the record ad_: labels, a picture slider or the no-picture image, the
 * fields and text as HTML in a WebView, and favourite, share and call buttons. When myAd_ is set,
 * the bar carries edit, sold, delete and upgrade items. Sold and delete send a GET through
 * GetData, and a reply whose "error" is 1 pops back to the list. applyAD redraws only once the
 * view is loaded. Links in the body open outside the app; only the document itself loads in place.
 */
#include "browse/VCShowAD.h"

#include "browse/AdPageBody.h"
#include "browse/BrowseLog.h"
#include "browse/CellAds.h"
#include "browse/FavStore.h"
#include "browse/VCPicGallery.h"
#include "browse/VCShowADCall.h"
#include "core/AdForms.h"
#include "core/AppSetting.h"
#include "core/PrefSetting.h"
#include "i18n/DicSession.h"
#include "i18n/m_ml_Dic.h"
#include "i18n/m_ml_Setting.h"
#include "net/GetData.h"
#include "net/LinkMaker.h"
#include "net/ParseData.h"
#include "platform/BarButtonItem.h"
#include "platform/ConfirmationDialog.h"
#include "platform/DelayedCall.h"
#include "platform/IconFont.h"
#include "platform/ImageLoader.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/ShareSheet.h"
#include "platform/SystemLauncher.h"
#include "platform/WebView.h"
#include "ui_VCShowAD.h"

VCShowAD::VCShowAD(QWidget* parent) : ViewController(parent) {}

void VCShowAD::loadView() {
  Ui::VCShowAD ui;
  ui.setupUi(this);
  slideshow = ui.slideshow;
  img_nopic = ui.img_nopic;
  btn_fav = ui.btn_fav;
  btn_share = ui.btn_share;
  btn_call = ui.btn_call;
  crl_view = ui.crl_view;
  lbl_title = ui.lbl_title;
  lbl_cat = ui.lbl_cat;
  lbl_time = ui.lbl_time;
  content = ui.content;
  // Icons, their words kept as tooltip and accessible name: four worded buttons leave the ad's title no room on a
  // phone's bar.
  const auto ownerItem = [this](const QString& title, const QString& icon) {
    auto* item = new BarButtonItem(title, this);
    item->setIcon(IconFont::icon(icon, Qt::black));
    return item;
  };
  btn_edit = ownerItem(QStringLiteral("ویرایش"), QStringLiteral("pencil"));
  btn_sale = ownerItem(QStringLiteral("فروخته شد"), QStringLiteral("check-circle"));
  btn_remove = ownerItem(QStringLiteral("حذف آگهی"), QStringLiteral("trash"));
  btn_upgrade = ownerItem(QStringLiteral("ارتقای آگهی"), QStringLiteral("diamond"));
  connect(btn_fav, &QPushButton::clicked, this, &VCShowAD::click_fav);
  connect(btn_share, &QPushButton::clicked, this, &VCShowAD::click_share);
  connect(btn_call, &QPushButton::clicked, this, &VCShowAD::click_call);
  btn_edit->setOnTriggered([this] { clickEdit(); });
  btn_sale->setOnTriggered([this] { clickSale(); });
  btn_remove->setOnTriggered([this] { clicRemove(); });
  btn_upgrade->setOnTriggered([this] { performSegue(QStringLiteral("goUpgrade")); });
  // goZoomPics only logs the tapped index; the gallery is given every picture.
  pictures_.onClick = [this](PhotoReel* reel) { goZoomPics(reel->currentIndex()); };
}

void VCShowAD::viewDidLoad() {
  setupOwnerButtons();
  loadBody();

  showTitle();
  lbl_cat->setText(json::text(ad_, "cats"));
  lbl_time->setText(CellAds::timeText(ad_));

  // The star's state comes from the store's match on the record; click_fav flips it and writes it
  // back.
  btn_vip_checked = FavStore().contains(ad_);
  setupSlider();

  PrefSetting prefs;
  prefs.setAllFonts(this, 11);
  // The title's 16 is set after the page-wide 11, so the broader call cannot override it.
  prefs.setAllFonts(lbl_title, 16);
  setupCallButton();
  setupIconButtons();
  m_ml_Dic().vcTranslate(this);
}

// Only the title, body and call button follow a new record. Labels, slider and star keep what
// viewDidLoad drew from the earlier one.
void VCShowAD::applyAD(const Json& ad) {
  ad_ = ad;
  if (!isViewLoaded()) return;
  showTitle();
  loadBody();
  setupCallButton();
}

void VCShowAD::showTitle() {
  str_ad_title = json::text(ad_, "post_title");
  lbl_title->setText(str_ad_title);
  setTitle(str_ad_title);
}

// myAd_ is read once, at load. The owner gets all four items on the right bar. For anyone else the
// items are never placed and stay disabled and untitled.
void VCShowAD::setupOwnerButtons() {
  if (myAd_) {
    navigationItem()->setRightBarButtonItems({btn_remove, btn_sale, btn_edit, btn_upgrade});
    return;
  }
  // Everybody else's page shows none of them and cannot use them.
  for (BarButtonItem* item : {btn_remove, btn_edit, btn_sale, btn_upgrade}) {
    item->setEnabled(false);
    item->setTitle(QString());
  }
}

// Builds the body from the ad's field block and post_content in the current writing direction.
// JavaScript is on only when the body has a map, under the body's content security policy.
// awaitingDocument_ is raised just before loading so handleWebViewLink lets this one load through.
void VCShowAD::loadBody() {
  AdPageBody body;
  const QString fields = body.fieldsBlock(ad_);
  const QString html = body.document(fields, json::text(ad_, "post_content"), m_ml_Setting::isRTL());
  content->setDelegate(this);
  content->setAttribute(Qt::WA_TranslucentBackground);
  content->setSizesToContent(true);
  content->setJavaScriptEnabled(body.hasMap());
  content->setContentSecurityPolicy(body.contentSecurityPolicy());
  awaitingDocument_ = true;
  content->loadHTMLString(html);
}

// Each entry of images becomes one text for the reel, which fills its frame. The start is put off
// by kSliderStartMs.
void VCShowAD::setupSlider() {
  const Json* images = json::array(ad_, "images");
  if (!images || images->empty()) {
    // No pictures at all (null, "", an empty list, none): the no-picture image, and a slider that never starts.
    img_nopic->setPixmap(ImageLoader::namedImage(QStringLiteral("no-pic")));
    img_nopic->show();
    slideshow->hide();
    return;
  }
  img_nopic->hide();
  QStringList texts;
  for (const Json& image : *images) texts.append(json::text(&image));
  pictures_.setTexts(texts);
  pictures_.configure(slideshow, PhotoReelImageView::ContentMode::AspectFill);
  DelayedCall::after(this, kSliderStartMs, [this] {
    // Not once the page has left its navigation stack.
    if (navigationController()) slideshow->start();
  });
}

// The meta key that holds the phone number comes from the str_tell_fields setting. A non-string
// setting gives a null number, kept as "(null)", and VCShowADCall receives str_mobile as it
// stands. That value or an empty one greys the button; otherwise clr_act_text fills it and
// clr_act_bg is its text and border.
void VCShowAD::setupCallButton() {
  AppSetting settings;
  const QColor background = settings.getColor(QStringLiteral("clr_act_text"));
  const QColor title = settings.getColor(QStringLiteral("clr_act_bg"));
  const Json phoneKey = settings.getValue(QStringLiteral("str_tell_fields"));
  const Json* meta = json::object(ad_, "post_meta");
  const QString number =
      phoneKey.is_string() ? json::text(json::first(meta, phoneKey.get<std::string>().c_str())) : QString();
  str_mobile = number.isNull() ? QStringLiteral("(null)") : number;
  const bool absent = str_mobile.isEmpty() || str_mobile == QLatin1String("(null)");
  // An edit may add the number an ad lacked, or take it away.
  btn_call->setEnabled(!absent);
  const QString style = QStringLiteral(
      "QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: 5px; "
      "padding: 0 12px; }");
  if (absent) {
    btn_call->setStyleSheet(
        style.arg(QStringLiteral("lightgrey"), QStringLiteral("white"), QStringLiteral("lightgrey")));
  } else {
    btn_call->setStyleSheet(style.arg(background.name(), title.name(), title.name()));
  }
  PrefSetting().setAllFonts(btn_call, 16);
}

void VCShowAD::setupIconButtons() {
  PrefSetting prefs;
  prefs.setAwesomeFont(QStringLiteral("share-alt"), 20, btn_share);
  btn_fav->setChecked(btn_vip_checked);
  showFavourite();
}

// The icon and the checked state both follow btn_vip_checked, which is the one source for the
// star.
void VCShowAD::showFavourite() {
  PrefSetting().setAwesomeFont(btn_vip_checked ? QStringLiteral("star") : QStringLiteral("star-o"), 20, btn_fav);
  btn_fav->setChecked(btn_vip_checked);
}

bool VCShowAD::shouldStartLoadWithRequest(WebView*, const QUrl& url, WebViewNavigationType type) {
  return handleWebViewLink(url, type);
}

// Returns true only for the first navigation after loadBody, which is the document itself, and
// clears the flag. Every later navigation is refused here: clicked links go to the system
// launcher, and any other kind is simply dropped.
bool VCShowAD::handleWebViewLink(const QUrl& url, WebViewNavigationType type) {
  qCInfo(lcBrowse).noquote() << "URL=" + url.toString();
  if (awaitingDocument_) {
    awaitingDocument_ = false;
    return true;
  }
  if (type == WebViewNavigationType::LinkClicked) SystemLauncher::openLink(url);
  return false;
}

void VCShowAD::webViewDidFinishLoad(WebView*) { emit bodyDidFinishLoad(); }

// Each screen gets what it reads. The call screen gets the number and title. Both edit routes get
// the edit flag and the whole record, and the form route also gets the insert fields. Upgrade gets
// the ad's ID, and the gallery gets the reel's picture texts and the title.
void VCShowAD::prepareForSegue(const Segue& segue, QObject*) {
  ViewController* to = segue.destination;
  if (auto* call = segue.destinationAs<VCShowADCall>(); call && segue.identifier == QLatin1String("goCall")) {
    call->setStr_mobile(str_mobile);
    call->setStr_ad_title(str_ad_title);
  } else if (segue.identifier == QLatin1String("goEdit") || segue.identifier == QLatin1String("goEditCF")) {
    to->setProperty("edit", true);
    to->setProperty("dic_edit_ad", QVariant::fromValue(ad_));
    if (segue.identifier == QLatin1String("goEditCF")) to->setProperty("arr_fields", QVariant::fromValue(arr_fields));
  } else if (segue.identifier == QLatin1String("goUpgrade")) {
    // The promotion screen lives in the account screens: it takes the ad by name.
    to->setProperty("ad_id", json::number(ad_, "ID"));
  } else if (auto* gallery = segue.destinationAs<VCPicGallery>();
             gallery && segue.identifier == QLatin1String("goZoom")) {
    gallery->setArr_pic(pictures_.texts());
    gallery->setStr_title(json::text(ad_, "post_title"));
  }
}

// The store is written on every tap, so the favourites list shows the change the next time it
// appears.
void VCShowAD::click_fav() {
  btn_vip_checked = !btn_vip_checked;
  showFavourite();
  FavStore store;
  if (btn_vip_checked)
    store.add(ad_);
  else
    store.remove(ad_);
}

void VCShowAD::click_share() {
  ShareSheet::present(this, json::text(ad_, "post_title"), QUrl(LinkMaker().getAdShareLink(json::number(ad_, "ID"))));
}

void VCShowAD::click_call() { performSegue(QStringLiteral("goCall")); }

void VCShowAD::clickEdit() {
  const auto form = AdForms().getFieldsForInsert(json::number(ad_, "cat_id"));
  arr_fields = form.value_or(FieldDefs());
  // A category with a form, even an empty one, edits in that form.
  performSegue(form ? QStringLiteral("goEditCF") : QStringLiteral("goEdit"));
}

// Sent at once with no confirmation, unlike delete; the reply arrives in onCompleteData.
void VCShowAD::clickSale() { send(LinkMaker().getsetSold(json::number(ad_, "ID"))); }

void VCShowAD::clicRemove() {
  const DicSession session;
  m_ml_Dic dic;
  auto* dialog = new ConfirmationDialog();
  dialog->setTitle(dic.textTranslate(QStringLiteral("حذف آگهی")));
  dialog->setSubtitle(dic.textTranslate(QStringLiteral("آیا از حذف آگهی مطمین هستید؟")));
  dialog->setIcon(ImageLoader::namedImage(QStringLiteral("git")));
  dialog->setAccentColor(AppSetting().getColor(QStringLiteral("clr_act_bg")));
  // The page is held weakly, so a confirmation after the page is gone sends nothing.
  dialog->setAction(dic.textTranslate(QStringLiteral("بله آگهی را حذف کن")), [page = QPointer<VCShowAD>(this)] {
    if (page) page->send(LinkMaker().getRemove(json::number(page->ad_, "ID")));
  });
  dialog->setCloseButton(dic.textTranslate(QStringLiteral("بازگشت")));
  dialog->showOver(this);
}

// Sale and delete share this path, so both replies come to onCompleteData or onError and are
// handled alike.
void VCShowAD::send(const QString& url) {
  auto client = GetData::create();
  client->setGdata_delegate(this);
  client->get(url);
}

void VCShowAD::goZoomPics(int index) {
  qCDebug(lcBrowse) << "slideShowDidShowClick, index :" << index;
  performSegue(QStringLiteral("goZoom"));
}

void VCShowAD::onCompleteData(const QByteArray&, const QString& str_data) {
  const Json reply = ParseData().toDic(str_data);
  // Only an "error" value of 1 counts as done; any other value shows the toast and keeps the page.
  if (json::number(reply, "error") != 1) {
    qCInfo(lcBrowse) << "incorrect information !!! :-|";
    PrefSetting::showToast(QStringLiteral("خطایی رخ داده است"));
    return;
  }
  qCInfo(lcBrowse) << "yes that's true :-) :-D :-*";
  // Back to the list below, but only from the top of the stack: a screen opened over the page stays.
  NavigationController* nav = navigationController();
  if (nav && nav->topViewController() == this) nav->popViewController(true);
}

void VCShowAD::onError(int code) {
  qCInfo(lcBrowse) << "ERROR=" << code;
  PrefSetting::showToast(QStringLiteral("خطایی رخ داده است"));
}
