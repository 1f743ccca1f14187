/*
 * Builds an ad form from field definitions. viewDidLoad reads the settings to decide which priced
 * options apply (none in edit mode), builds one view per field into a StackScrollView, then
 * appends the email (guests only), the picture strip, the featured and package options, the rules
 * check and send. checkInputs gathers each field's validity for AdFormCheck. SendBuildRequest
 * collects the values through valueOf into an AdBody and starts an AdSend with the strip's
 * pictures. The send's signals record the registered user, the ad and order ids, picture failures
 * and the end, which leads to the gateway choice or closes the form.
 */
#include "post/VCNew_EditAD_Custom.h"

#include <QGeoCoordinate>

#include "core/AppSetting.h"
#include "core/PrefSetting.h"
#include "core/UserRecord.h"
#include "fields/CVCheckBox.h"
#include "fields/CVMap.h"
#include "fields/CVSelectValue.h"
#include "fields/CVTextArea.h"
#include "fields/CVTextBox.h"
#include "fields/FieldSeparator.h"
#include "fields/FieldViews.h"
#include "i18n/m_ml_Dic.h"
#include "net/LinkMaker.h"
#include "platform/BusyIndicator.h"
#include "platform/CheckBox.h"
#include "platform/DropDownChooser.h"
#include "platform/NavigationController.h"
#include "platform/PhotoPicker.h"
#include "platform/StackScrollView.h"
#include "post/AdBody.h"
#include "post/AdFormCheck.h"
#include "post/AdPicture.h"
#include "post/AdSend.h"
#include "post/PictureStrip.h"
#include "post/PostLog.h"
#include "ui_VCNew_EditAD_Custom.h"

using FieldViews::Kind;

namespace {

const QString kFailed = QStringLiteral("خطایی رخ داده است");

// A view's kind and its value as the ad request carries it; a map without a position has none.
std::pair<Kind, std::optional<QString>> valueOf(const CVField* view) {
  // A map passes on its optional str_value as it is. A check box joins its choices with commas, so
  // ["a","b"] becomes "a,b".
  if (auto* map = qobject_cast<const CVMap*>(view)) return {Kind::Map, map->str_value};
  if (auto* box = qobject_cast<const CVTextBox*>(view)) return {Kind::TextBox, box->text()};
  if (auto* area = qobject_cast<const CVTextArea*>(view)) return {Kind::TextArea, area->text()};
  if (auto* check = qobject_cast<const CVCheckBox*>(view))
    return {Kind::CheckBox, check->arr_selected.join(QLatin1Char(','))};
  if (auto* select = qobject_cast<const CVSelectValue*>(view)) return {Kind::SelectValue, select->str_selected_value};
  return {Kind::None, std::nullopt};
}

// The ad's values of a field: its meta list, one text per choice.
QStringList adValues(const Json& ad, const QString& name) {
  QStringList values;
  const Json* meta = json::object(ad, "post_meta");
  const Json* list = meta ? json::member(*meta, name.toUtf8().constData()) : nullptr;
  // Accepts a list or a single value, and drops empty texts: ["red","","blue"] gives red and blue,
  // "red" alone gives red.
  if (list && list->is_array()) {
    for (const Json& v : *list)
      if (const QString t = json::text(&v); !t.isEmpty()) values << t;
  } else if (const QString t = json::text(list); !t.isEmpty()) {
    values << t;
  }
  return values;
}

}  // namespace

VCNew_EditAD_Custom::VCNew_EditAD_Custom(QWidget* parent) : ViewController(parent) {}

VCNew_EditAD_Custom::~VCNew_EditAD_Custom() = default;

void VCNew_EditAD_Custom::loadView() {
  Ui::VCNew_EditAD_Custom ui;
  ui.setupUi(this);
  view_container = ui.view_container;
  view_email = ui.view_email;
  txt_email = ui.txt_email;
  view_pic = ui.view_pic;
  viewFeat = ui.viewFeat;
  chkFeat = ui.chkFeat;
  lblFeat = ui.lblFeat;
  viewPack = ui.viewPack;
  txtPack = ui.txtPack;
  viewAccepet = ui.viewAccepet;
  btnChkAccept = ui.btnChkAccept;
  lblPicsOnly = ui.lblPicsOnly;
  btn_send = ui.btn_send;
  viewSpace = ui.viewSpace;
  loding = ui.loding;
  txt_email->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
  connect(view_pic, &PictureStrip::addTapped, this, &VCNew_EditAD_Custom::clickAddPic);
  connect(btn_send, &QPushButton::clicked, this, &VCNew_EditAD_Custom::clickSend);
}

void VCNew_EditAD_Custom::viewDidLoad() {
  {
    const AppSetting settings;
    loding->setColor(settings.getColor(QStringLiteral("clr_act_bg")));
    loding->stopAnimating();
    str_feat_price = settings.featuredPrice();
    // An edit changes what the ad says; nothing priced is chosen again and nothing leads to payment.
    feat_enabled = !edit && settings.featuredEnabled();
    single_enabled = !edit && settings.priceScheme() == 1 && settings.chargeEnabled();
    cat_enabled = !edit && settings.priceScheme() == 2 && settings.chargeEnabled();
    // -1 means no package chosen.
    pkg_selected_index = -1;
    if (settings.maxNumberImage() == 0 && settings.sendImageReqired()) {
      // The flag is static, so the warning is logged once per process however many forms open.
      static bool logged = false;
      if (!logged) qCWarning(lcPost) << "The settings give no \"num_images\" while pictures are required";
      logged = true;
    }
  }
  // In edit mode the ad's category overrides whatever the opener set.
  if (edit) cat_id = json::number(dic_edit_ad, "cat_id");

  // Views appear in the order of their addArrangedView calls.
  stack = new StackScrollView(view_container);
  auto* column = new QVBoxLayout(view_container);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(stack);

  buildFields();

  // Signed-in users never see the email field. registerd also decides whether checkInputs and the
  // send use the email.
  if (UserRecord::hasLogin()) {
    registerd = true;
    view_email->hide();
  } else {
    stack->addArrangedView(view_email);
    addSeparator();
    registerd = false;
  }
  stack->addArrangedView(view_pic, QMargins(0, 20, 0, 0));
  if (feat_enabled) {
    chkFeat->setBoxType(CheckBox::BoxType::Square);
    lblFeat->setText(m_ml_Dic::translated(QStringLiteral("آگهی ویژه  (%@ تومان)"), json::text(&str_feat_price)));
    stack->addArrangedView(viewFeat, QMargins(0, 0, 0, 20));
  } else {
    viewFeat->hide();
  }
  if (single_enabled) {
    // Names follow arr_ads_pack's order, so the chooser's index points straight into arr_ads_pack.
    arr_ads_pack = AppSetting().getADSPackages();
    for (const AdPackage& pack : arr_ads_pack) arr_pkg_names << json::text(pack, "pack_name");
    pkgChooser = new DropDownChooser(txtPack, arr_pkg_names);
    pkgChooser->setParent(txtPack);
    // The chooser puts these back as it opens and closes, after the screen's texts were translated: they go in
    // translated.
    const QString packPlaceholder = m_ml_Dic::translated(QStringLiteral("انتخاب بسته آگهی"));
    pkgChooser->setPlaceholder(packPlaceholder);
    pkgChooser->setPlaceholderWhileSelecting(packPlaceholder);
    pkgChooser->setDoneTitle(m_ml_Dic::translated(QStringLiteral("انتخاب")));
    pkgChooser->setCancelTitle(m_ml_Dic::translated(QStringLiteral("بستن")));
    connect(pkgChooser, &DropDownChooser::valueChanged, this, &VCNew_EditAD_Custom::pkg_Selected);
    stack->addArrangedView(viewPack, QMargins(0, 0, 0, 20));
  } else {
    viewPack->hide();
  }
  btnChkAccept->setBoxType(CheckBox::BoxType::Square);
  stack->addArrangedView(viewAccepet, QMargins(0, 0, 0, 25));
  stack->addArrangedView(lblPicsOnly, QMargins(0, 0, 0, 10));
  // Stays hidden until setSending sees a stored ad.
  lblPicsOnly->hide();
  stack->addArrangedView(btn_send);
  stack->addArrangedView(viewSpace);

  PrefSetting prf;
  prf.setAllFonts(this, 14);
  const AppSetting settings;
  btn_send->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; }")
                              .arg(settings.getColor(QStringLiteral("clr_act_bg")).name(),
                                   settings.getColor(QStringLiteral("clr_act_text")).name()));
  checkForEditMode();
  const Json hint = settings.getValue(QStringLiteral("str_hint_email"));
  txt_email->setPlaceholderText(json::text(&hint));
  m_ml_Dic().vcTranslate(this);
  // Runs after vcTranslate, so the values taken from the ad are not passed through the
  // translation.
  if (edit) fillFromAd();
}

void VCNew_EditAD_Custom::buildFields() {
  // Every field has its separator, also one that gets no view.
  arr_views = FieldViews::build(
      arr_fields, FieldViews::Form::Ad, this, [this](CVField* view) { stack->addArrangedView(view); },
      [this] { addSeparator(); });
}

void VCNew_EditAD_Custom::addSeparator() {
  QWidget* line = FieldSeparator::make();
  line->setFixedWidth(350);
  stack->addArrangedView(line);
}

void VCNew_EditAD_Custom::fillFromAd() {
  for (CVField* view : arr_views) {
    // post_title and post_content come from the ad's top-level keys, all other fields from
    // post_meta lists.
    const QString name = json::text(view->data_field, "field_name");
    const QStringList values = adValues(dic_edit_ad, name);
    if (auto* box = qobject_cast<CVTextBox*>(view)) {
      box->txt_value->setText(name == QLatin1String("post_title") ? json::text(dic_edit_ad, "post_title")
                                                                  : values.value(0));
    } else if (auto* area = qobject_cast<CVTextArea*>(view)) {
      area->txt_value->setPlainText(name == QLatin1String("post_content") ? json::text(dic_edit_ad, "post_content")
                                                                          : values.value(0));
    } else if (auto* check = qobject_cast<CVCheckBox*>(view)) {
      for (const QString& v : values) check->add2Selected(v);
    } else if (auto* select = qobject_cast<CVSelectValue*>(view)) {
      if (!values.isEmpty()) select->afterSelect(values.first());
    } else if (auto* map = qobject_cast<CVMap*>(view)) {
      // Only exactly two numbers are accepted: "35.7,51.4" is shown, while "35.7" or "a,b" leaves
      // the map as it was.
      const QStringList parts = values.value(0).split(QLatin1Char(','));
      bool latOk = false, lonOk = false;
      const double lat = parts.value(0).toDouble(&latOk), lon = parts.value(1).toDouble(&lonOk);
      if (parts.size() == 2 && latOk && lonOk) {
        // The ad's position stands; the device's own is not looked for.
        map->showPosition(QGeoCoordinate(lat, lon));
      }
    }
  }
  // Stored pictures come in as addresses, and empty entries are skipped.
  if (const Json* images = json::array(dic_edit_ad, "images"))
    for (const Json& url : *images)
      if (const QString u = json::text(&url); !u.isEmpty()) view_pic->appendStored(u);
}

void VCNew_EditAD_Custom::checkForEditMode() {
  if (edit) qCInfo(lcPost) << "EDIT MODE!";
}

// The chooser exists only when single_enabled is set; otherwise the index stays -1.
void VCNew_EditAD_Custom::pkg_Selected() { pkg_selected_index = pkgChooser ? pkgChooser->selectedIndex() : -1; }

void VCNew_EditAD_Custom::clickAddPic() {
  // The limit is read on every tap. With a limit of 0, every tap is refused, since any count is >=
  // 0.
  const int max = AppSetting().maxNumberImage();
  if (view_pic->count() >= max) {
    PrefSetting::showToast(QStringLiteral("حداکثر %1 تصویر میتوانید انتخاب کنید").arg(max));
    return;
  }
  selectPhotos();
}

void VCNew_EditAD_Custom::selectPhotos() {
  QPointer<VCNew_EditAD_Custom> self(this);
  PhotoPicker::shared().pickPhoto(this, AdPicture::decodeSize, [self](const QImage& image) {
    if (self) self->didPickImage(image);
  });
}

void VCNew_EditAD_Custom::didPickImage(const QImage& image) {
  // The scaled copy is only checked and encoded for sending. The strip shows the original image.
  const QImage scaled = AdPicture::scaled(image);
  if (scaled.isNull()) {
    PrefSetting::showToast(kFailed);
    return;
  }
  view_pic->append(image, AdPicture::encoded(scaled));
}

bool VCNew_EditAD_Custom::checkInputs() {
  AdFormInput input;
  for (const CVField* view : arr_views) {
    const Kind kind = valueOf(view).first;
    // Maps and views of no known kind are not checked. Check boxes and selects are marked as
    // choice fields.
    if (kind == Kind::Map || kind == Kind::None) continue;
    input.fields.push_back({json::text(view->data_field, "field_label"),
                            kind == Kind::CheckBox || kind == Kind::SelectValue, view->isValid()});
  }
  const AppSetting settings;
  input.registered = registerd;
  input.email = txt_email->text();
  input.pictures = view_pic->count();
  input.picturesRequired = settings.sendImageReqired();
  input.packageRequired = single_enabled;
  input.packageIndex = pkg_selected_index;
  input.rulesAccepted = btnChkAccept->isOn();
  const QString failure = AdFormCheck::firstFailure(input);
  // A null failure means every check passed. Otherwise only the first failure is shown.
  if (failure.isNull()) return true;
  PrefSetting::showToast(failure);
  return false;
}

void VCNew_EditAD_Custom::setSending(bool sending) {
  btn_send->setEnabled(!sending);
  if (sending)
    loding->startAnimating();
  else
    loding->stopAnimating();
  // Once the ad is stored the inputs stay locked after the send ends too, so only a picture retry
  // remains possible.
  const bool locked = sending || ads_id > 0;
  for (CVField* view : arr_views) view->setEnabled(!locked);
  // The picture strip is not in this list and stays enabled.
  for (QWidget* part : {view_email, viewFeat, viewPack, viewAccepet}) part->setEnabled(!locked);
  lblPicsOnly->setVisible(ads_id > 0);
}

void VCNew_EditAD_Custom::clickSend() {
  // Taps during a send are ignored.
  if (!btn_send->isEnabled()) return;
  // The ad is on the site already and only pictures are missing: send just those, to the same ad.
  if (send_) {
    setSending(true);
    send_->resend();
    return;
  }
  if (!checkInputs()) return;
  setSending(true);
  SendBuildRequest();
}

void VCNew_EditAD_Custom::SendBuildRequest() {
  const AppSetting settings;
  // After a guest's registration every try is that account's, whatever record the store kept.
  const QString user = QString::number(registeredUser_.value_or(settings.getUserID()));
  const QString cats = QString::number(cat_id);
  // "1" when featured, otherwise an empty string.
  const QString featured = feat_enabled && chkFeat->isOn() ? QStringLiteral("1") : QStringLiteral("");
  // An empty string unless a package in range is chosen. A package without an "id" gives a null
  // Json.
  Json single = "";
  if (single_enabled && pkg_selected_index >= 0 && pkg_selected_index < int(arr_ads_pack.size())) {
    const Json* id = json::member(arr_ads_pack[size_t(pkg_selected_index)], "id");
    single = id ? *id : Json();
  }
  // cats is always sent; the category value only under the category scheme.
  const QString category = cat_enabled ? cats : QStringLiteral("");
  AdBody body;
  for (const CVField* view : arr_views) {
    const auto [kind, value] = valueOf(view);
    body.add(kind, json::text(view->data_field, "field_name"), value);
  }
  const LinkMaker lm;
  AdSend::Ad ad;
  ad.in = lm.ADParmsDic(user, cats, body.title, body.desc, body.meta, featured, single, category);
  ad.pictureExtra = {{"img_id", ""}};
  if (edit) {
    // The edit carries the new-ad body and the ad it changes.
    ad.in["id"] = json::number(dic_edit_ad, "ID");
    ad.url = lm.getEditADS_CF();
    ad.edited = editedAd(body);
  } else {
    ad.url = lm.getNewADS_CF();
    // A package priced above 0, or a checked featured option, leads to the gateway choice.
    ad.next = pricedChoice() ? AdSend::Next::GatewayChoice : AdSend::Next::Review;
  }
  // Once registration succeeds, registerd is true and later sends carry no email.
  if (!registerd) ad.guestEmail = txt_email->text();
  send_ = AdSend::start(this, view_pic->pictures(), std::move(ad));
  connect(send_, &AdSend::registered, this, [this](int userId) {
    registerd = true;
    registeredUser_ = userId;
  });
  connect(send_, &AdSend::stopped, this, [this] {
    // Nothing was made: the next tap starts a new send.
    send_.clear();
    setSending(false);
  });
  connect(send_, &AdSend::adStored, this, [this](int adId, int orderId) {
    ads_id = adId;
    order_id = orderId;
  });
  connect(send_, &AdSend::picturesFailed, this, &VCNew_EditAD_Custom::picturesFailed);
  connect(send_, &AdSend::finished, this, &VCNew_EditAD_Custom::sendComplete);
}

Json VCNew_EditAD_Custom::editedAd(const AdBody& body) const {
  // Fields missing from body.meta are left untouched. A check box's "a,,b" is stored as ["a","b"],
  // and an empty text erases the key.
  Json ad = dic_edit_ad.is_object() ? dic_edit_ad : Json::object();
  if (!ad["post_meta"].is_object()) ad["post_meta"] = Json::object();
  Json& meta = ad["post_meta"];
  for (const CVField* view : arr_views) {
    const auto [kind, value] = valueOf(view);
    const std::string name = ss(json::text(view->data_field, "field_name"));
    const Json* sent = json::member(body.meta, name.c_str());
    if (!sent) continue;
    const QString text = json::text(sent);
    // The site keeps a list per field, one entry per choice, and no entry for an empty value.
    Json values = Json::array();
    for (const QString& v :
         kind == Kind::CheckBox ? text.split(QLatin1Char(','), Qt::SkipEmptyParts) : QStringList{text})
      if (!v.isEmpty()) values.push_back(ss(v));
    if (values.empty())
      meta.erase(name);
    else
      meta[name] = values;
  }
  // Title and content are replaced only when the body carries them.
  if (!body.title.isNull()) ad["post_title"] = ss(body.title);
  if (!body.desc.isNull()) ad["post_content"] = ss(body.desc);
  return ad;
}

void VCNew_EditAD_Custom::picturesFailed(int missing) {
  // Unlocks send while send_ is kept, so the next tap resends only the pictures.
  setSending(false);
  PrefSetting::showToast(m_ml_Dic::translated(
      QStringLiteral("%@ تصویر ارسال نشد، برای ارسال دوباره دکمه ارسال را بزنید"), QString::number(missing)));
}

bool VCNew_EditAD_Custom::pricedChoice() const {
  if (single_enabled && pkg_selected_index >= 0 && pkg_selected_index < int(arr_ads_pack.size()) &&
      json::number(arr_ads_pack[size_t(pkg_selected_index)], "price") > 0)
    return true;
  return feat_enabled && chkFeat->isOn();
}

void VCNew_EditAD_Custom::sendComplete() {
  setSending(false);
  // The send decides between the gateway choice and the review toast.
  if (send_ && send_->toGatewayChoice()) {
    performSegue(QStringLiteral("goOrderDetail"));
    return;
  }
  PrefSetting::showToast(QStringLiteral("آگهی شما ثبت و پس از بازبینی منتشر خواهد شد"));
  if (NavigationController* nav = navigationController()) nav->popViewController(true);
}

void VCNew_EditAD_Custom::prepareForSegue(const Segue& segue, QObject* sender) {
  (void)sender;
  // Only goOrderDetail gets the order and ad ids, both of which come from adStored.
  if (segue.identifier == QLatin1String("goOrderDetail")) {
    // The gateway choice lives in another folder: it takes its inputs by name.
    segue.destination->setProperty("order_id", order_id);
    segue.destination->setProperty("ad_id", ads_id);
  }
}
