#include "browse/VCShowAD.h"

#include <QDateTime>

#include "browse/AdBody.h"
#include "browse/BrowseLog.h"
#include "browse/FavStore.h"
#include "core/AppSetting.h"
#include "core/ImagePreload.h"
#include "core/PrefSetting.h"
#include "i18n/m_ml_Dic.h"
#include "i18n/m_ml_Setting.h"
#include "platform/BarButtonItem.h"
#include "platform/DelayedCall.h"
#include "platform/ImageLoader.h"
#include "platform/NavigationItem.h"
#include "platform/RelativeDateFormatter.h"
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
  btn_edit = new BarButtonItem(QStringLiteral("ویرایش"), this);
  btn_sale = new BarButtonItem(QStringLiteral("فروخته شد"), this);
  btn_remove = new BarButtonItem(QStringLiteral("حذف"), this);
  // The star shows the stored state until its action comes.
  connect(btn_fav, &QPushButton::clicked, this, [this] { showFavourite(); });
}

void VCShowAD::viewDidLoad() {
  setupOwnerButtons();
  loadBody();

  str_ad_title = json::text(ad_, "post_title");
  lbl_title->setText(str_ad_title);
  setTitle(str_ad_title);
  lbl_cat->setText(json::text(ad_, "cats"));
  lbl_time->setText(timeText());

  btn_vip_checked = FavStore().contains(ad_);
  setupSlider();

  PrefSetting prefs;
  prefs.setAllFonts(this, 11);
  prefs.setAllFonts(lbl_title, 16);
  setupCallButton();
  setupIconButtons();
  m_ml_Dic().vcTranslate(this);
}

void VCShowAD::setupOwnerButtons() {
  if (myAd_) {
    navigationItem()->setRightBarButtonItems({btn_remove, btn_sale, btn_edit});
    return;
  }
  // Everybody else's page shows none of them and cannot use them.
  for (BarButtonItem* item : {btn_remove, btn_edit, btn_sale}) {
    item->setEnabled(false);
    item->setTitle(QString());
  }
}

void VCShowAD::loadBody() {
  AdBody body;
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

QString VCShowAD::timeText() const {
  const QDateTime posted = QDateTime::fromString(json::string(ad_, "post_date"), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  if (!posted.isValid()) return {};
  return m_ml_Dic().agoConvert(RelativeDateFormatter(m_ml_Setting().getSelectedLangSlug()).localizedString(posted));
}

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
  ImagePreload::preloadImages(texts);
  pictures_.configure(slideshow, PhotoReelImageView::ContentMode::AspectFill);
  DelayedCall::after(this, kSliderStartMs, [this] {
    // Not once the page has left its navigation stack.
    if (navigationController()) slideshow->start();
  });
}

void VCShowAD::setupCallButton() {
  AppSetting settings;
  const QColor background = settings.getColor(QStringLiteral("clr_act_text"));
  const QColor title = settings.getColor(QStringLiteral("clr_act_bg"));
  const Json phoneKey = settings.getValue(QStringLiteral("str_tell_fields"));
  const Json* meta = json::object(ad_, "post_meta");
  const Json* numbers =
      meta && phoneKey.is_string() ? json::array(*meta, phoneKey.get<std::string>().c_str()) : nullptr;
  const QString number = numbers && !numbers->empty() ? json::text(&numbers->front()) : QString();
  str_mobile = number.isNull() ? QStringLiteral("(null)") : number;
  const bool absent = str_mobile.isEmpty() || str_mobile == QLatin1String("(null)");
  const QString style = QStringLiteral(
      "QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: 5px; "
      "padding: 0 12px; }");
  if (absent) {
    btn_call->setStyleSheet(
        style.arg(QStringLiteral("lightgrey"), QStringLiteral("white"), QStringLiteral("lightgrey")));
    btn_call->setEnabled(false);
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

void VCShowAD::showFavourite() {
  PrefSetting().setAwesomeFont(btn_vip_checked ? QStringLiteral("star") : QStringLiteral("star-o"), 20, btn_fav);
  btn_fav->setChecked(btn_vip_checked);
}

bool VCShowAD::shouldStartLoadWithRequest(WebView*, const QUrl& url, WebViewNavigationType type) {
  return handleWebViewLink(url, type);
}

bool VCShowAD::handleWebViewLink(const QUrl& url, WebViewNavigationType type) {
  qCInfo(lcBrowse).noquote() << "URL=" + url.toString();
  if (awaitingDocument_) {
    awaitingDocument_ = false;
    return true;
  }
  const QString scheme = url.scheme().toLower();
  if (type == WebViewNavigationType::LinkClicked &&
      (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
    SystemLauncher::open(url);
  return false;
}

void VCShowAD::webViewDidFinishLoad(WebView*) { emit bodyDidFinishLoad(); }
