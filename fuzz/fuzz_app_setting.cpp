// The settings readers on a stored settings document.
#include "FuzzHome.h"
#include "core/AppSetting.h"
#include "platform/UserDefaults.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  startFuzzApp(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The whole input is stored as the settings document, so each reader below sees whatever shape
  // the input gives it.
  UserDefaults::standard().set(QStringLiteral("setting"), ss(fuzzText(data, size)), false);
  // A new reader per input reads the document stored just above.
  AppSetting s;
  (void)s.getMainFilterObjects();
  (void)s.getMainFilterTitle();
  (void)s.getMainFilterName();
  (void)s.getUserID();
  (void)s.getMapField();
  (void)s.getCurrSymbol();
  (void)s.maxNumberImage();
  (void)s.sendImageReqired();
  (void)s.getPaymentMethods();
  (void)s.chargeEnabled();
  (void)s.priceScheme();
  (void)s.featuredPrice();
  (void)s.featuredEnabled();
  (void)s.getADSPackages();
  (void)s.getValue(QStringLiteral("title"));
  (void)s.getColor(QStringLiteral("main_color"));
  // Icons are looked up by each listed field's "field_name", so the lookup gets names the input
  // chose.
  for (const Json& field : s.getFields()) (void)s.getFieldIcon(json::text(field, "field_name"));
  return 0;
}
