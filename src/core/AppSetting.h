#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "core/PaymentMethod.h"
#include "platform/Json.h"

// Reads the site's settings document, stored whole under the preference key "setting". Holds no state: make
// one wherever needed. The parsed document is shared by all readers and parsed again only when the stored
// value changed, so every answer is what parsing the stored text now would give. Main thread only.
//
// A "value" is handed on as parsed (read it with json::text/number/truth); a missing key and JSON null both
// come back as a null Json. No readable document (nothing stored, or a stored text that is not JSON) gives
// nothing, 0, no or empty lists.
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
  // The per-category prices under "price_per_cat"; anything but an object (the site sends an empty array for none)
  // gives null.
  Json categoryPrices() const;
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
  // The whole parsed document, shared by all readers (a null Json when none is readable).
  static std::shared_ptr<const Json> document();

  static bool IsValidEmail(const QString& text);
  // What getColor gives for a value that is no colour, so a bad value never leaves a screen uncoloured.
  static QColor fallbackColor();

 private:
  // "#" + hexadecimal digits: RGB, RRGGBB or RRGGBBAA, any letter case.
  static QColor parseColor(const QString& text);
  bool showOnce(const char* flag, const QString& prefKey);
};
