#pragma once

#include <QImage>
#include <QPushButton>
#include <QStringList>

#include "AppFixture.h"
#include "PhotoPickerDouble.h"
#include "SiteDocs.h"
#include "Wait.h"
#include "core/AdForms.h"
#include "core/PrefSetting.h"
#include "core/UserRecord.h"
#include "fields/CVCheckBox.h"
#include "fields/CVField.h"
#include "fields/CVMap.h"
#include "fields/CVSelectValue.h"
#include "fields/CVTextArea.h"
#include "fields/CVTextBox.h"
#include "platform/BusyIndicator.h"
#include "platform/CheckBox.h"
#include "platform/DropDownChooser.h"
#include "platform/ImageEncoder.h"
#include "platform/NavigationController.h"
#include "platform/PickerView.h"
#include "platform/StackScrollView.h"
#include "platform/Storyboard.h"
#include "platform/Toast.h"
#include "post/PictureStrip.h"
#include "post/PostScreens.h"
#include "post/VCNew_EditAD_Custom.h"

// Stands in for the gateway choice, which lives in another folder.
class OrderScreen : public ViewController {};

// The ad form of category 11 opened as the category chooser opens it, over a plain root screen, with the fields:
// title (text box), city (drop-down), features (checkbox), map (a text box named as the map field), description
// (text area) and price (text box); which are required is up to each test.
class AdFormFixture : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    registerPostScreens(Storyboard::main());
    Storyboard::main().registerScreen("VCOrderDetail", [] { return new OrderScreen(); });
    Storyboard::main().registerSegue("goOrderDetail", "VCOrderDetail", SegueKind::Push);
    doc = sitedocs::settings();
    doc["app_setting"]["str_map_field"] = "cp_map";
    doc["cp_options"]["num_images"] = "3";
    doc["cp_ad_fields"] = Json::array(
        {field(1, "post_title", "عنوان", "text box"), field(2, "cp_city", "شهر", "drop-down", "تهران,مشهد,اصفهان"),
         field(3, "cp_features", "امکانات", "checkbox", "a,b,c"), field(4, "cp_map", "نقشه", "text box"),
         field(5, "post_content", "توضیحات", "text area"), field(6, "cp_price", "قیمت", "text box")});
    doc["cp_ad_forms"] = Json::array({{{"id", "1"}, {"form_cats", R"(a:1:{i:0;s:2:"11";})"}}});
    required({"post_title", "cp_city"});
  }

  static Json field(int id, const char* name, const char* label, const char* type, const char* values = "") {
    return {{"field_id", std::to_string(id)},
            {"field_name", name},
            {"field_label", label},
            {"field_type", type},
            {"field_values", values}};
  }

  // The form's fields in id order, the named ones required.
  void required(const QStringList& names) {
    Json meta = Json::array();
    for (const Json& f : doc["cp_ad_fields"]) {
      const bool req = names.contains(qs(f["field_name"].get<std::string>()));
      meta.push_back({{"form_id", "1"},
                      {"field_id", f["field_id"]},
                      {"field_pos", f["field_id"]},
                      {"field_req", req ? "1" : "0"}});
    }
    doc["cp_ad_meta"] = meta;
  }

  void logIn() {
    UserRecord::store({{"id", 5}, {"username", "sara"}, {"pass", "sara-pass"}});
    UserRecord::setHasLogin(true);
  }

  // Charging by package (a free one and one of 100) and the featured option.
  void priced() {
    doc["cp_options"]["charge_ads"] = "yes";
    doc["cp_options"]["price_scheme"] = "single";
    doc["cp_options"]["sys_feat_price"] = "500";
    doc["single_price"] = Json::array({{{"id", "1"}, {"pack_name", "رایگان"}, {"price", "0"}},
                                       {{"id", "2"}, {"pack_name", "برنزی"}, {"price", "100"}}});
  }
  void choosePackage(int index) {
    form->pkgChooser->setSelectedIndex(index);
    emit form->pkgChooser->valueChanged();
  }

  // Opens the form over a new tab root; an ad makes it the edit of that ad, as the ad page opens it.
  VCNew_EditAD_Custom* open(const Json& ad = nullptr) {
    root = new ViewController();
    nav = showInNavigation(root);
    return push(ad);
  }
  // Opens the form on the stack the user is on.
  VCNew_EditAD_Custom* push(const Json& ad = nullptr) {
    sitedocs::storeSettings(doc);
    ViewController* screen = Storyboard::main().instantiateViewControllerWithIdentifier("VCNew_EditAD_Custom");
    screen->setProperty("arr_fields", QVariant::fromValue(AdForms().getFieldsForInsert(11).value_or(FieldDefs())));
    if (ad.is_null()) {
      screen->setProperty("cat_id", 11);
      screen->setProperty("str_cat_title", QStringLiteral("فروش"));
    } else {
      screen->setProperty("edit", true);
      screen->setProperty("dic_edit_ad", QVariant::fromValue(ad));
    }
    nav->pushViewController(screen, false);
    form = qobject_cast<VCNew_EditAD_Custom*>(screen);
    return form;
  }

  template <class T>
  T* view(const char* name) const {
    for (CVField* v : form->arr_views)
      if (json::text(v->data_field, "field_name") == QLatin1String(name)) return qobject_cast<T*>(v);
    return nullptr;
  }

  // What the required fields and the rules need to pass.
  void fillRequired(bool title = true, bool city = true) {
    if (title) view<CVTextBox>("post_title")->txt_value->setText("میز");
    if (city) view<CVSelectValue>("cp_city")->afterSelect("مشهد");
    form->btnChkAccept->setOn(true);
  }

  static QByteArray jpegFile(QSize size, QColor color = Qt::darkCyan) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    return ImageEncoder::jpeg(picture, 0.9);
  }

  void addPicture(QSize size = {400, 300}, QColor color = Qt::darkCyan) {
    picker->file = jpegFile(size, color);
    form->view_pic->btn_add->click();
    picker->pick();
  }

  void send() { form->btn_send->click(); }
  // The user goes back from the form, as the back button does.
  void leave() {
    nav->popViewController(true);
    flushDeletes();
  }

  // The colour in the middle of a slot's picture; invalid for an empty slot.
  QColor shown(int slot) const {
    const QPixmap p = form->view_pic->slotImage(slot)->pixmap();
    return p.isNull() ? QColor() : QColor(p.toImage().pixel(p.width() / 2, p.height() / 2));
  }
  static bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
  }

  static bool toasted(const QString& text) {
    return waitUntil([&] { return Toast::shownTexts().contains(text); });
  }
  bool closed() const {
    return waitUntil([&] { return nav->topViewController() == root; });
  }

  Json doc;
  PhotoPickerDouble picker;
  ViewController* root = nullptr;
  NavigationController* nav = nullptr;
  VCNew_EditAD_Custom* form = nullptr;
};
