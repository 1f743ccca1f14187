#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "core/FieldDef.h"
#include "core/PaymentMethod.h"
#include "platform/Json.h"

// Reads the site's settings document, stored whole under the preference key "setting". Holds no state: make
// one wherever needed. The parsed document is shared by all readers and parsed again only when the stored
// value changed, so every answer is what parsing the stored text now would give. Main thread only.
//
// A "value" is handed on as parsed (read it with json::text/number/truth); a missing key and JSON null both
// come back as a null Json. No readable document (nothing stored, or a stored text that is not JSON) gives
// nothing, 0, no or empty lists.
class NavigationController;
class ViewController;

class AppSetting {
 public:
  // The main filter's choices, "همه" (all) first, from the last field row named by "main_filter_meta_name";
  // nothing when no row carries that name.
  std::optional<QStringList> getMainFilterObjects() const;
  Json getMainFilterTitle() const;
  Json getMainFilterName() const;
  // The "id" of the stored user record (0 when none); does not look at whether anyone is logged in now.
  int getUserID() const;
  Json getMapField() const;
  Json getCurrSymbol() const;
  int maxNumberImage() const;
  // Yes at most once per installation, and only while the site's flag is on.
  bool showMainFilterFirst();
  bool showCatFilterFirst();
  bool sendImageReqired() const;
  // The enabled gateways in the order the site lists them under "enabled"; keys without a gateway are skipped.
  std::vector<PaymentMethod> getPaymentMethods() const;
  bool chargeEnabled() const;
  // 1 "single", 2 "category", 3 "percentage", 4 "featured"; anything else 0.
  int priceScheme() const;
  Json featuredPrice() const;
  bool featuredEnabled() const;
  std::vector<AdPackage> getADSPackages() const;
  // "app_setting" / key.
  Json getValue(const QString& key) const;
  // The "app_setting" colour under key; a value that is no hexadecimal colour gives fallbackColor().
  QColor getColor(const QString& key) const;
  // The rows of "cp_ad_fields", unchanged.
  std::vector<Json> getFields() const;
  // The field's icon URL, or "" when it has none.
  QString getFieldIcon(const QString& fieldName) const;

  // The fields of the form that covers the category, by "field_pos"; nothing when no form covers it.
  std::optional<FieldDefs> getFormByCatID(int catId) const;
  std::optional<FieldDefs> getFieldsForInsert(int catId) const;
  // The searchable fields of the category's form, none of them required; empty when no form covers it.
  FieldDefs getFieldsForSearch(int catId) const;

  // The navigation bar of the screen's stack in the action colours, its title in the application font at 17.
  void setNavigationStyle(ViewController* screen) const;
  // The tab bar of the screen's tab bar controller in the tab colours (unselected items at alpha 0.7), its
  // titles in the application font at 10; the background is sized to the bar as it is now.
  void setTabBarStyle(ViewController* screen) const;
  // An image the size of the bounds, at the screen's scale, with the bounds filled in the colour.
  static QImage imageWithColor(const QColor& color, const QRect& bounds);
  // Fetches pictures into the image caches ahead of use; texts that are no web address are skipped.
  static void preloadImages(const QStringList& urls);
  // Pushes the category chooser ("VCSelectCat") in its new-ad use on the stack. The call type is handed
  // over as the Qt property "callType" (1), so the chooser needs no include here; nothing happens while
  // the storyboard has no such screen.
  void goNewAD(NavigationController* navigationController) const;

  static bool IsValidEmail(const QString& text);
  // What getColor gives for a value that is no colour, so a bad value never leaves a screen uncoloured.
  static QColor fallbackColor();

 private:
  // "#" + hexadecimal digits: RGB, RRGGBB or RRGGBBAA, any letter case.
  static QColor parseColor(const QString& text);
  static std::shared_ptr<const Json> document();
  bool showOnce(const char* flag, const QString& prefKey);
};
