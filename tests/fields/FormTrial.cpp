// A form of the demo site's fields, for trying the field views by hand in a real window; not part of the suite.
// Start the demo site, then under a display:
//   export TARVEX_TRIAL_SITE=http://127.0.0.1:8098 TARVEX_TRIAL_LANG=en TARVEX_TRIAL_CAT=11 TARVEX_TRIAL_FORM=search
//   QT_QPA_PLATFORM=xcb build/tests/test_fields --gtest_also_run_disabled_tests --gtest_filter='FormTrial.*'
// The window stays until it is closed (or TARVEX_TRIAL_SECONDS pass).
#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QVBoxLayout>

#include "Wait.h"
#include "core/AdForms.h"
#include "core/PrefSetting.h"
#include "fields/CVField.h"
#include "fields/FieldViews.h"
#include "fields/FieldsScreens.h"
#include "i18n/m_ml_Dic.h"
#include "i18n/m_ml_Setting.h"
#include "platform/Config.h"
#include "platform/NavigationController.h"
#include "platform/NetworkAccess.h"
#include "platform/StackScrollView.h"
#include "platform/Storyboard.h"
#include "platform/Window.h"

namespace {

// Returns the variable's value, or the fallback when it is unset or empty.
QString env(const char* name, const char* fallback) {
  const QString value = qEnvironmentVariable(name);
  return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

// Sends a GET through the shared network access and runs events for up to 10 seconds while waiting
// for the reply to finish, then reads its body as UTF-8.
QString fetch(const QString& url) {
  QNetworkReply* reply = NetworkAccess::shared().get(QNetworkRequest(QUrl(url)));
  waitUntil([&] { return reply->isFinished(); }, 10000);
  const QString text = QString::fromUtf8(reply->readAll());
  reply->deleteLater();
  return text;
}

// Loads the site's settings and words as the app would, then builds the fields of one category in
// a real window.
TEST(FormTrial, DISABLED_StackTheDemoSitesFieldsOfOneCategory) {
  const QString site = env("TARVEX_TRIAL_SITE", "http://127.0.0.1:8086");
  Config::setSiteUrl(site);
  PrefSetting().WriteKey("setting", fetch(site + "/?tarvex_setting"));
  m_ml_Dic().updateDic(fetch(site + "/?tarvex_get_word"));
  // Any language other than en falls back to fa with a right-to-left layout.
  if (env("TARVEX_TRIAL_LANG", "fa") == "en")
    m_ml_Setting().setLang("en", 2, "ltr");
  else
    m_ml_Setting().setLang("fa", 1, "rtl");
  // Direction and translations are set before any view is made, because views take the direction
  // in force when they are created; the storyboard is then cleared and the field screens
  // registered again.
  Window::applyLayoutDirection();
  m_ml_Dic::forgetTranslations();
  Storyboard::main().clear();
  registerFieldsScreens(Storyboard::main());

  const bool adForm = env("TARVEX_TRIAL_FORM", "search") == "ad";
  const int category = env("TARVEX_TRIAL_CAT", "11").toInt();
  AdForms settings;
  // The insert fields may be absent for a category, which leaves an empty form; the search call
  // always yields a list.
  const FieldDefs fields =
      adForm ? settings.getFieldsForInsert(category).value_or(FieldDefs()) : settings.getFieldsForSearch(category);

  Window window;
  auto* host = new ViewController();
  host->setTitle(adForm ? "ad form" : "search");
  auto* stack = new StackScrollView(host);
  (new QVBoxLayout(host))->addWidget(stack);
  // 15 on each side, 30 in all, the same 30 the field views take off Window::kWidth for their
  // width.
  const auto place = [&](CVField* view) {
    stack->addArrangedView(view, QMargins(15, 5, 15, 5), Qt::AlignHCenter, true);
  };
  const QList<CVField*> views =
      FieldViews::build(fields, adForm ? FieldViews::Form::Ad : FieldViews::Form::Search, host, place);
  PrefSetting().setAllFonts(host, 14);
  // Only the ad form is translated; the search form stays as built.
  if (adForm) m_ml_Dic().vcTranslate(host);
  for (CVField* view : views)
    qInfo().noquote() << view->metaObject()->className() << json::text(view->data_field, "field_name");

  window.setRootViewController(new NavigationController(host));
  window.makeKeyAndVisible();
  // Ends when the window is closed or after TARVEX_TRIAL_SECONDS, 600 by default, which is 600000
  // ms.
  waitUntil([&] { return !window.isVisible(); }, env("TARVEX_TRIAL_SECONDS", "600").toInt() * 1000);
}

}  // namespace
