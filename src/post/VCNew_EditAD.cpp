/*
 * Drives the fixed-field ad form. loadView binds the generated widgets and wires the buttons.
 * viewDidLoad sets the mode (edit fills the fields from dicEditAd_ and hides the free/featured
 * choice) and asks for the settings document to get the featured price. Picked pictures go into
 * the shared PictureList, whose changed signal redraws the three slots from shownPictures_, keyed
 * by picture id. clickSend builds the request Json from the fields and hands it, with the picture
 * list, to AdSend; its stopped, adStored, picturesFailed and finished signals lead to a retry
 * dialog, to goPayment, or to closing the form.
 */
#include "post/VCNew_EditAD.h"

#include <QIcon>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>

#include "core/PrefSetting.h"
#include "core/UserRecord.h"
#include "i18n/m_ml_Dic.h"
#include "net/LinkMaker.h"
#include "net/ParseData.h"
#include "platform/BusyIndicator.h"
#include "platform/ConfirmationDialog.h"
#include "platform/Files.h"
#include "platform/ImageEncoder.h"
#include "platform/NavigationController.h"
#include "platform/PhotoPicker.h"
#include "post/AdPicture.h"
#include "post/AdSend.h"
#include "post/PictureList.h"
#include "post/PostLog.h"
#include "post/VCSelectStateNew.h"
#include "ui_VCNew_EditAD.h"

namespace {

const QString kFailed = QStringLiteral("خطایی رخ داده است");
const QString kLogIn = QStringLiteral("لطفا با حساب کاربری خود وارد شوید");
const QString kReview = QStringLiteral("آگهی شما ثبت و پس از بازبینی منتشر خواهد شد");

// The signed-in user's record, or a null Json when nobody is signed in.
Json signedInUser() {
  // A stored record that is not a JSON object also counts as nobody signed in.
  if (!UserRecord::hasLogin()) return Json();
  Json user = UserRecord::load();
  return user.is_object() ? user : Json();
}

// The first text of a meta list of the ad, or a null QString.
QString metaText(const Json& ad, const char* key) {
  return json::text(json::first(json::object(ad, "post_meta"), key));
}

// Text put into a field by code that the screen translator must leave as it is: it is the user's.
void fill(QLineEdit* field, const QString& text) {
  field->setText(text);
  // viewWillAppear calls vcTranslate after viewDidLoad has filled the field, so the flag must
  // already be set by then.
  field->setModified(true);
}

}  // namespace

// The list exists before the view does, so changed can fire while img1 is still null; showPictures
// returns early in that case.
VCNew_EditAD::VCNew_EditAD(QWidget* parent) : ViewController(parent), arr_pics(std::make_shared<PictureList>()) {
  connect(arr_pics.get(), &PictureList::changed, this, &VCNew_EditAD::showPictures);
}

VCNew_EditAD::~VCNew_EditAD() = default;

QVariant VCNew_EditAD::dicEditAdVariant() const { return QVariant::fromValue(dicEditAd_); }

void VCNew_EditAD::setDicEditAdVariant(const QVariant& ad) {
  // Three input forms are accepted: Json is taken as it is, a QString is parsed as JSON text, and
  // any other variant, such as a QVariantMap, is turned into JSON text through QJsonDocument and
  // then parsed.
  if (ad.metaType() == QMetaType::fromType<Json>())
    dicEditAd_ = ad.value<Json>();
  else if (ad.metaType() == QMetaType::fromType<QString>())
    dicEditAd_ = ParseData().toDic(ad.toString());
  else
    dicEditAd_ = ParseData().toDic(QString::fromUtf8(QJsonDocument::fromVariant(ad).toJson()));
}

void VCNew_EditAD::loadView() {
  // The Ui struct is local: setupUi parents the widgets to this form, and only the pointers copied
  // below are kept.
  Ui::VCNew_EditAD ui;
  ui.setupUi(this);
  scrollView = ui.scrollView;
  view_form = ui.view_form;
  txt_title = ui.txt_title;
  txt_price = ui.txt_price;
  txt_city = ui.txt_city;
  txt_street = ui.txt_street;
  txt_tags = ui.txt_tags;
  txt_mobile = ui.txt_mobile;
  txt_email = ui.txt_email;
  txt_description = ui.txt_description;
  lbl_state = ui.lbl_state;
  lbl_cat = ui.lbl_cat;
  lbl_payment_only = ui.lbl_payment_only;
  btn_state = ui.btn_state;
  btn_free = ui.btn_free;
  btn_vip = ui.btn_vip;
  btn_add_pic = ui.btn_add_pic;
  btn_send = ui.btn_send;
  img1 = ui.img1;
  img2 = ui.img2;
  img3 = ui.img3;
  btn_pic1 = ui.btn_pic1;
  btn_pic2 = ui.btn_pic2;
  btn_pic3 = ui.btn_pic3;
  loading = ui.loading;
  connect(btn_send, &QPushButton::clicked, this, &VCNew_EditAD::clickSend);
  connect(btn_free, &QPushButton::clicked, this, &VCNew_EditAD::clickFree);
  connect(btn_vip, &QPushButton::clicked, this, &VCNew_EditAD::clickVIP);
  connect(btn_add_pic, &QPushButton::clicked, this, &VCNew_EditAD::clickAddPic);
  connect(btn_state, &QPushButton::clicked, this, &VCNew_EditAD::clickState);
  // Each lambda captures its own 1-based n, so clickPic receives 1, 2 or 3.
  for (int n = 1; n <= kMaxPictures; ++n)
    connect(removeButton(n), &QPushButton::clicked, this, [this, n] { clickPic(n); });
}

void VCNew_EditAD::viewDidLoad() {
  // btn_vip_checked stays false in edit mode, so sendComplete never leads an edit to payment. New
  // ads start as free.
  if (edit_) {
    fillFromAd();
    btn_vip->hide();
    btn_free->hide();
  } else {
    btn_free_checked = true;
    btn_vip_checked = false;
  }
  setTitle(m_ml_Dic::translated(edit_ ? QStringLiteral("ویرایش آگهی") : QStringLiteral("ثبت آگهی")));
  // Only the Normal/Off combination shows the unchecked image. Every other mode and state set here
  // shows the checked one.
  QIcon choice;
  choice.addFile(Files::resource(QStringLiteral("btn_unchecked.png")), QSize(), QIcon::Normal, QIcon::Off);
  choice.addFile(Files::resource(QStringLiteral("btn_checked.png")), QSize(), QIcon::Normal, QIcon::On);
  choice.addFile(Files::resource(QStringLiteral("btn_checked.png")), QSize(), QIcon::Active, QIcon::Off);
  choice.addFile(Files::resource(QStringLiteral("btn_checked.png")), QSize(), QIcon::Active, QIcon::On);
  btn_free->setIcon(choice);
  btn_vip->setIcon(choice);
  setChoiceButtons();

  // A fresh settings document, only for the featured price.
  str_link_price = LinkMaker().getSetting();
  // Only the reply's body text is used, and it goes to onPrice.
  priceRequest_.get(str_link_price, [this](const QByteArray&, const QString& str_data) { onPrice(str_data); });

  PrefSetting pref;
  pref.setAllFonts(this, 12);
  for (int n = 1; n <= kMaxPictures; ++n) pref.setAwesomeFont(QStringLiteral("close"), 14, removeButton(n));
  loading->stopAnimating();
  // Stays hidden until goPayment shows it.
  lbl_payment_only->hide();
}

void VCNew_EditAD::fillFromAd() {
  // The meta keys match editedAd's table, where cp__ holds the phone.
  fill(txt_mobile, metaText(dicEditAd_, "cp__"));
  fill(txt_city, metaText(dicEditAd_, "cp_city"));
  fill(txt_street, metaText(dicEditAd_, "cp_street"));
  fill(txt_price, metaText(dicEditAd_, "cp_price"));
  // The state goes only into strState_, and viewWillAppear shows it in lbl_state.
  strState_ = metaText(dicEditAd_, "cp_state");
  txt_description->setPlainText(json::text(dicEditAd_, "post_content"));
  // Marked modified for the same reason as the fill() calls on the line edits.
  txt_description->document()->setModified(true);
  fill(txt_title, json::text(dicEditAd_, "post_title"));
}

void VCNew_EditAD::viewWillAppear(bool animated) {
  ViewController::viewWillAppear(animated);
  // Runs on every appearance, so both labels follow strState_ and strCatTitle_ as they stand at
  // that moment.
  lbl_state->setText(strState_);
  lbl_cat->setText(strCatTitle_);
  setRemovePicButton();
  m_ml_Dic().vcTranslate(this);
}

void VCNew_EditAD::prepareForSegue(const Segue& segue, QObject* sender) {
  (void)sender;
  // Only a state-picker destination receives the form; any other destination is left alone.
  if (auto* picker = segue.destinationAs<VCSelectStateNew>()) picker->setForm(this);
}

void VCNew_EditAD::clickState() { performSegue(QStringLiteral("goSelectState"), this); }

void VCNew_EditAD::setChoiceButtons() {
  btn_free->setChecked(btn_free_checked);
  btn_vip->setChecked(btn_vip_checked);
}

void VCNew_EditAD::clickFree() {
  // Both flags flip together. Starting from free=true and vip=false they always stay opposite, so
  // either button switches between the two choices.
  btn_free_checked = !btn_free_checked;
  btn_vip_checked = !btn_vip_checked;
  setChoiceButtons();
}

void VCNew_EditAD::clickVIP() { clickFree(); }

void VCNew_EditAD::clickAddPic() {
  // The limit is checked again in picked, when the picture actually arrives.
  if (arr_pics->count() >= kMaxPictures) return;
  // The picker calls back later. If the form is gone by then, self is null and the picture is
  // dropped.
  QPointer<VCNew_EditAD> self(this);
  PhotoPicker::shared().pickPhoto(this, AdPicture::decodeSize, [self](const QImage& picture) {
    if (self) self->picked(picture);
  });
}

QImage VCNew_EditAD::imageWithImage(const QImage& picture) { return AdPicture::scaled(picture); }

QString VCNew_EditAD::imageToString(const QImage& picture) { return AdPicture::encoded(picture); }

void VCNew_EditAD::picked(const QImage& picture) {
  if (arr_pics->count() >= kMaxPictures) return;
  // The sent copy comes from AdPicture. A null copy or an empty encoding shows the failure toast
  // and adds nothing.
  const QImage copy = imageWithImage(picture);
  const QString text = copy.isNull() ? QString() : imageToString(copy);
  if (text.isEmpty()) {
    PrefSetting::showToast(kFailed);
    return;
  }
  // The slot shows the picture as picked, at the size it has on screen.
  QLabel* shown = slot(arr_pics->count() + 1);
  const QSize room = shown->size() * shown->devicePixelRatioF();
  const QPixmap pixmap = QPixmap::fromImage(picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  // add returns the id that keys the preview, which matches the id that clickPic reads through
  // at().
  shownPictures_.insert(arr_pics->add(text), pixmap);
  showPictures();
}

QLabel* VCNew_EditAD::slot(int n) const {
  QLabel* const views[] = {img1, img2, img3};
  // Any n outside 1..3 gives nullptr.
  return n >= 1 && n <= kMaxPictures ? views[n - 1] : nullptr;
}

QPushButton* VCNew_EditAD::removeButton(int n) const {
  QPushButton* const buttons[] = {btn_pic1, btn_pic2, btn_pic3};
  return n >= 1 && n <= kMaxPictures ? buttons[n - 1] : nullptr;
}

void VCNew_EditAD::clickPic(int n) {
  // Pictures on their way to the site or stored there stay as they are.
  if (!arr_pics->removable(n - 1)) return;
  // The id is read before removeAt, because afterwards index n-1 holds a different picture. The
  // slots are not redrawn here; that is left to changed, which is connected to showPictures.
  const int id = arr_pics->at(n - 1).id;
  arr_pics->removeAt(n - 1);
  shownPictures_.remove(id);
}

void VCNew_EditAD::showPictures() {
  // Before loadView the slot labels do not exist.
  if (!img1) return;
  for (int n = 1; n <= kMaxPictures; ++n) {
    // Slot n shows list entry n-1, so after the first of three pictures is removed, the other two
    // move up one slot and slot 3 is cleared.
    if (n <= arr_pics->count())
      slot(n)->setPixmap(shownPictures_.value(arr_pics->at(n - 1).id));
    else
      slot(n)->clear();
  }
  setRemovePicButton();
}

void VCNew_EditAD::setRemovePicButton() {
  for (int n = 1; n <= kMaxPictures; ++n) removeButton(n)->setVisible(arr_pics->removable(n - 1));
}

void VCNew_EditAD::setBusy(bool busy) {
  if (busy)
    loading->startAnimating();
  else
    loading->stopAnimating();
}

void VCNew_EditAD::clickSend() {
  // After the payment failed to open, send only offers the payment again.
  if (paymentDue_) {
    goPayment();
    return;
  }
  // One ad per form: nothing more is sent once a send is under way or the site has taken the ad.
  if (send_ || ads_id > 0) return;
  const Json user = signedInUser();
  const int userId = json::number(user, "id");
  // Without a positive user id nothing is sent and the form stays as it is.
  if (userId <= 0) {
    PrefSetting::showToast(kLogIn);
    return;
  }
  Json in = Json::object();
  in["user"] = userId;
  in["title"] = ss(txt_title->text());
  in["price"] = ss(txt_price->text());
  in["city"] = ss(txt_city->text());
  // The state is added only when it is set, so editedAd writes cp_state only in that case.
  if (!strState_.isEmpty()) in["state"] = ss(strState_);
  in["street"] = ss(txt_street->text());
  in["tags"] = ss(txt_tags->text());
  in["desc"] = ss(txt_description->toPlainText());
  in["phone"] = ss(txt_mobile->text());
  in["email"] = ss(txt_email->text());
  AdSend::Ad ad;
  ad.idKey = "data";
  if (edit_) {
    // An edit sends the ad's "ID" and keeps a local copy of the ad as it will stand. It sets no
    // next step.
    in["id"] = json::number(dicEditAd_, "ID");
    str_link_send = LinkMaker().getEditADS();
    ad.edited = editedAd(in);
  } else {
    // sticky is always "0". A featured choice becomes a payment step after the send through
    // ad.next.
    in["sticky"] = "0";
    in["cats"] = catId_;
    str_link_send = LinkMaker().getNewADS();
    if (btn_vip_checked) ad.next = AdSend::Next::FeaturedPayment;
  }
  ad.url = str_link_send;
  ad.in = std::move(in);
  // Send stays disabled after a successful send. Only stopped and goPayment enable it again.
  btn_send->setEnabled(false);
  setBusy(true);
  send_ = AdSend::start(this, arr_pics, std::move(ad));
  connect(send_, &AdSend::stopped, this, [this] {
    // The ad was not taken: everything stays for another try.
    send_.clear();
    setBusy(false);
    btn_send->setEnabled(true);
  });
  // ads_id is used later by the one-send guard above and by goPayment.
  connect(send_, &AdSend::adStored, this, [this](int adId) { ads_id = adId; });
  connect(send_, &AdSend::picturesFailed, this, &VCNew_EditAD::picturesFailed);
  connect(send_, &AdSend::finished, this, &VCNew_EditAD::sendComplete);
}

Json VCNew_EditAD::editedAd(const Json& in) const {
  // Starts from the loaded ad and replaces the title and content. Each meta key present in in is
  // stored as a one-element array: in["city"]="Qom" gives post_meta.cp_city = ["Qom"]. Tags and
  // email are not carried over.
  Json ad = dicEditAd_.is_object() ? dicEditAd_ : Json::object();
  ad["post_title"] = in.value("title", "");
  ad["post_content"] = in.value("desc", "");
  if (!ad["post_meta"].is_object()) ad["post_meta"] = Json::object();
  static const std::pair<const char*, const char*> kMeta[] = {
      {"phone", "cp__"}, {"city", "cp_city"}, {"street", "cp_street"}, {"price", "cp_price"}, {"state", "cp_state"}};
  for (const auto& [key, metaKey] : kMeta)
    if (in.contains(key)) ad["post_meta"][metaKey] = Json::array({in[key]});
  return ad;
}

void VCNew_EditAD::picturesFailed(int missing) {
  // Send stays disabled while the dialog is open. The send continues only through one of the two
  // actions.
  setBusy(false);
  auto* dialog = new ConfirmationDialog();
  dialog->setTitle(m_ml_Dic::translated(QStringLiteral("%@ تصویر ارسال نشد"), QString::number(missing)));
  dialog->setAction(m_ml_Dic::translated(QStringLiteral("ارسال دوباره")),
                    [self = QPointer<VCNew_EditAD>(this), send = send_] {
                      if (!self || !send) return;
                      self->setBusy(true);
                      send->resend();
                    });
  // The ad stands without them.
  dialog->setCloseButton(m_ml_Dic::translated(QStringLiteral("انصراف")), [send = send_] {
    // Closing tells the send to finish without the missing pictures.
    if (send) send->goOnWithout();
  });
  dialog->showOver(this);
}

void VCNew_EditAD::onPrice(const QString& str_data) {
  const QString price = json::text(ParseData().toDic(str_data), "sticky_price");
  // Only a missing value keeps the title. An empty sticky_price is still written into the button
  // text.
  if (price.isNull()) {
    qCInfo(lcPost) << "No featured price in the settings reply: the featured title stays";
    return;
  }
  btn_vip->setText(m_ml_Dic::translated(QStringLiteral("آگهی ویژه %@ تومان"), price));
}

void VCNew_EditAD::sendComplete() {
  setBusy(false);
  // A featured new ad goes on to payment. Anything else gets the review toast and closes the form.
  if (btn_vip_checked) {
    goPayment();
    return;
  }
  PrefSetting::showToast(kReview);
  if (NavigationController* nav = navigationController()) nav->popViewController(true);
}

void VCNew_EditAD::goPayment() {
  // The featured payment happens on the site's page, in the browser; the ad is sent, so the form closes.
  if (AdSend::payFeatured(ads_id, &str_link_payment) == AdSend::Payment::Opened) {
    if (NavigationController* nav = navigationController()) nav->popViewController(true);
    return;
  }
  // Nothing took the page or nobody is signed in, and the user was told. The ad is on the site and is never sent
  // twice: what the form shows is what the site has, and send offers the payment again.
  paymentDue_ = true;
  for (QLineEdit* field : {txt_title, txt_price, txt_city, txt_street, txt_tags, txt_mobile, txt_email})
    field->setReadOnly(true);
  txt_description->setReadOnly(true);
  for (QPushButton* button : {btn_state, btn_free, btn_vip, btn_add_pic}) button->setEnabled(false);
  lbl_payment_only->show();
  btn_send->setEnabled(true);
}
