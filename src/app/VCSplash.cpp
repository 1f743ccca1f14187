#include "app/VCSplash.h"

#include <QLabel>
#include <algorithm>

#include "app/AppLog.h"
#include "app/FirstPaintLog.h"
#include "core/AppSetting.h"
#include "core/ObjCollection.h"
#include "core/PrefSetting.h"
#include "i18n/m_ml_Dic.h"
#include "i18n/m_ml_Setting.h"
#include "i18n/m_ml_VCChoseLang.h"
#include "net/GetData.h"
#include "net/LinkMaker.h"
#include "net/ParseData.h"
#include "net/m_ml_LinkMaker.h"
#include "platform/BusyIndicator.h"
#include "platform/DelayedCall.h"
#include "platform/ImageLoader.h"
#include "platform/Storyboard.h"
#include "platform/Window.h"
#include "ui_VCSplash.h"

namespace {
const QString kPlaceholder = QStringLiteral("placeholder.png");

// The settings document always carries its "app_setting" object.
bool isSettings(const Json& doc) { return doc.is_object() && json::object(doc, "app_setting"); }
bool isLangList(const Json& doc) { return doc.is_object() && json::array(doc, "language"); }

const std::vector<int> kRetryPausesMs = {2000, 4000, 8000, 15000};
std::vector<int>& retryPauses() {
  static std::vector<int> pauses = kRetryPausesMs;
  return pauses;
}
}  // namespace

int VCSplash::retryPauseMs(int failures) {
  const std::vector<int>& pauses = retryPauses();
  return pauses[size_t(std::clamp(failures, 1, int(pauses.size())) - 1)];
}

void VCSplash::setRetryPauses(std::vector<int> pausesMs) {
  retryPauses() = pausesMs.empty() ? kRetryPausesMs : std::move(pausesMs);
}

VCSplash::VCSplash(QWidget* parent) : ViewController(parent) {}

VCSplash::~VCSplash() = default;

void VCSplash::loadView() {
  Ui::VCSplash ui;
  ui.setupUi(this);
  img_splash = ui.img_splash;
  lbl_error = ui.lbl_error;
  loading = ui.loading;
  img_splash->setPixmap(ImageLoader::namedImage(kPlaceholder));
}

void VCSplash::viewDidLoad() {
  loading->startAnimating();

  gd = GetData::create();
  gd->setGdata_delegate(this);
  mainSettingURL = LinkMaker().getSetting();
  gd->get(mainSettingURL);

  // The picture named by the settings of the previous start; JSON null keeps the laid-out picture.
  const Json splash = AppSetting().getValue(QStringLiteral("str_imgsplash"));
  if (!splash.is_null()) ImageLoader::shared().setImage(img_splash, json::text(&splash), kPlaceholder);

  usageReport = std::make_shared<ObjCollection>();
  usageReport->setAV(1);
}

void VCSplash::onCompleteData(const QByteArray& data, const QString& str_data) {
  // Which reply this is, decided once: the handlers start the next request, which changes gd->URL.
  const QString url = gd->URL;
  if (url == mainSettingURL) {
    if (!takeSettings(data, str_data)) {
      askAgain(url);
      return;
    }
    answered();
    updateWords();
  } else if (url == dicWordsURL) {
    answered();
    // The dictionary keeps its words unless the reply carries a "words" array.
    m_ml_Dic().updateDic(str_data);
    updateLangList();
  } else if (url == dicLangsURL) {
    answered();
    if (isLangList(ParseData().toDic(str_data)))
      m_ml_Setting().saveLangList(str_data);
    else
      qCWarning(lcApp) << "Splash: the language reply is no language list; the stored list stays";
    goNext();
  }
}

bool VCSplash::takeSettings(const QByteArray& data, const QString& str_data) {
  PrefSetting pref;
  const bool stored = isSettings(*AppSetting::document());
  // The text stored already was checked when it was stored; parsing it again would change nothing.
  if (stored && pref.HoldsText(QStringLiteral("setting"), data)) {
    qCInfo(lcApp) << "Splash: settings unchanged";
  } else if (isSettings(ParseData().toDic(str_data))) {
    pref.WriteKey(QStringLiteral("setting"), str_data);
  } else if (stored) {
    qCWarning(lcApp) << "Splash: the settings reply is no settings document; the stored settings stay";
  } else {
    // Without any settings every screen would lack its colours, titles and forms.
    qCWarning(lcApp) << "Splash: the settings reply is no settings document and none is stored";
    return false;
  }
  return true;
}

void VCSplash::onError(int code) {
  qCWarning(lcApp) << "Splash: no reply from the site" << code;
  askAgain(gd->URL);
}

void VCSplash::askAgain(const QString& url) {
  // Nothing was stored, so the sequence goes on from the request that failed.
  const int pause = retryPauseMs(++failures_);
  qCInfo(lcApp) << "Splash: asking again in" << pause << "ms";
  lbl_error->setText(m_ml_Dic::translated(QStringLiteral("خطایی رخ داده است")));
  lbl_error->show();
  DelayedCall::after(this, pause, [this, url] { gd->get(url); });
}

void VCSplash::answered() {
  failures_ = 0;
  lbl_error->hide();
}

void VCSplash::updateWords() {
  dicWordsURL = m_ml_LinkMaker().getWords();
  gd->get(dicWordsURL);
}

void VCSplash::updateLangList() {
  dicLangsURL = m_ml_LinkMaker().getLang();
  gd->get(dicLangsURL);
}

void VCSplash::goNext() {
  loading->stopAnimating();
  // A site with exactly one shown language has it selected by this very call.
  if (m_ml_Setting().hasOneLang()) {
    // The language may read in another direction than the one the window was made with.
    Window::applyLayoutDirection();
    goMain();
    return;
  }
  PrefSetting pref;
  if (pref.ReadKey(QStringLiteral("FIRST_TIME")) != QLatin1String("NO")) {
    pref.WriteKey(QStringLiteral("FIRST_TIME"), QStringLiteral("NO"));
    presentViewController(new m_ml_VCChoseLang(), true);
    return;
  }
  goMain();
}

void VCSplash::goMain() {
  // The splash has no way back: at the window's root it hands the window to the tab bar and goes.
  auto* window = qobject_cast<Window*>(this->window());
  if (!window || window->rootViewController() != this) {
    performSegue(QStringLiteral("goMain"));
    return;
  }
  if (ViewController* tabs = Storyboard::main().instantiateViewControllerWithIdentifier(QStringLiteral("tabBarMain"))) {
    FirstPaintLog::watch(tabs, QStringLiteral("Start: the main tab bar"));
    window->setRootViewController(tabs);
  }
}
