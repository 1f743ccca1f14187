/*
 * Builds the profile tab's menu: rows for login or logout, the user's ads, favourites, the main
 * filter, the rules and about pages, and the language, each wired to a handler that segues or
 * pushes. The signed-in state is read from UserRecord on every appearance and on each
 * SignIn::stored event. That flag decides what the login row does and whether my ads opens. The
 * rules and about pages share one web screen: openWebview stores the page's settings text and a
 * type, and prepareForSegue hands both to the VCWebview being pushed.
 */
#include "account/VCProfile.h"

#include <QPointer>

#include "account/VCWebview.h"
#include "core/AppSetting.h"
#include "core/BarStyle.h"
#include "core/NewAdEntry.h"
#include "core/PrefSetting.h"
#include "core/SignIn.h"
#include "core/UserRecord.h"
#include "i18n/DicSession.h"
#include "i18n/m_ml_Dic.h"
#include "i18n/m_ml_Setting.h"
#include "i18n/m_ml_VCChoseLang.h"
#include "platform/BarButtonItem.h"
#include "platform/ConfirmationDialog.h"
#include "platform/IconFont.h"
#include "platform/NavigationController.h"
#include "ui_VCProfile.h"

VCProfile::VCProfile(QWidget* parent) : ViewController(parent) { setTitle(QStringLiteral("پروفایل")); }

VCProfile::~VCProfile() = default;

void VCProfile::loadView() {
  Ui::VCProfile ui;
  ui.setupUi(this);
  v_login = ui.v_login, v_myads = ui.v_myads, v_fav = ui.v_fav, v_state = ui.v_state, v_rolls = ui.v_rolls;
  v_about = ui.v_about, v_lang = ui.v_lang;
  ic_login = ui.ic_login, ic_myads = ui.ic_myads, ic_fav = ui.ic_fav, ic_state = ui.ic_state, ic_rols = ui.ic_rols;
  ic_about = ui.ic_about, ic_lang = ui.ic_lang;
  lbl__login = ui.lbl__login, lbl__myads = ui.lbl__myads, lbl__fav = ui.lbl__fav, lbl__state1 = ui.lbl__state1;
  lbl__state2 = ui.lbl__state2, lbl__rools = ui.lbl__rools, lbl__about = ui.lbl__about, lbl__lang = ui.lbl__lang;
  lbl_login = ui.lbl_login;
  lbl_selected_state = ui.lbl_selected_state;
  // btn_login is the login row itself, not a second button.
  btn_login = v_login;

  // The rows take the taps on their labels.
  for (QPushButton* row : {v_login, v_myads, v_fav, v_state, v_rolls, v_about, v_lang})
    for (QLabel* label : row->findChildren<QLabel*>()) label->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The handlers are connected with this screen as context, so they stop once the screen is
  // destroyed.
  connect(v_login, &QPushButton::clicked, this, &VCProfile::clickLogin);
  connect(v_myads, &QPushButton::clicked, this, &VCProfile::clickMyAds);
  connect(v_fav, &QPushButton::clicked, this, &VCProfile::clickFavs);
  connect(v_state, &QPushButton::clicked, this, &VCProfile::clickState);
  connect(v_rolls, &QPushButton::clicked, this, &VCProfile::clickRolls);
  connect(v_about, &QPushButton::clicked, this, &VCProfile::clickAboutUS);
  connect(v_lang, &QPushButton::clicked, this, &VCProfile::clickLang);

  // The left item is created empty; setAppreance hands it to BarStyle::setAppNameItem.
  btn_appname = new BarButtonItem(QString(), this);
  btn_send = new BarButtonItem(QStringLiteral("ارسال آگهی"), this);
  btn_send->setOnTriggered([this] { clickNewAD(); });
  navigationItem()->setLeftBarButtonItem(btn_appname);
  navigationItem()->setRightBarButtonItem(btn_send);
}

void VCProfile::viewDidLoad() {
  PrefSetting prf;
  prf.setAllFonts(this, 15);
  const std::pair<const char*, QLabel*> icons[] = {
      {"star", ic_fav},          {"book", ic_rols},        {"info-circle", ic_about}, {"user", ic_login},
      {"newspaper-o", ic_myads}, {"map-marker", ic_state}, {"language", ic_lang}};
  for (const auto& [icon, label] : icons) prf.setAwesomeFont(QString::fromLatin1(icon), 25, label);
  // Format and field name looked up apart, as the dictionary holds them apart.
  const Json filterTitle = AppSetting().getMainFilterTitle();
  lbl__state1->setText(
      m_ml_Dic::translated(QStringLiteral("انتخاب %@"), m_ml_Dic::translated(json::text(&filterTitle))));
  setAppreance();
  // A login whose reply came after its screen closed lands while this screen shows.
  connect(&SignIn::events(), &SignIn::stored, this, &VCProfile::prepareLoginStatus);
}

void VCProfile::setAppreance() {
  const BarStyle style;
  style.setScreenBarStyle(this);
  style.setAppNameItem(btn_appname);
  style.setItemStyle(btn_send);

  AppSetting settings;
  const QColor rowBg = settings.getColor(QStringLiteral("clr_pbtn_bg"));
  const QColor rowText = settings.getColor(QStringLiteral("clr_pbtn_text"));
  // The #objectName selector confines each background rule to that row alone.
  for (QPushButton* row : {v_login, v_myads, v_fav, v_state, v_rolls, v_about, v_lang})
    row->setStyleSheet(QStringLiteral("QPushButton#%1 { background: %2; border: none; border-radius: 4px; }")
                           .arg(row->objectName(), rowBg.name(QColor::HexArgb)));
  // Labels and icons share one colour rule. HexArgb keeps the alpha, so half-transparent white is
  // written as #80ffffff.
  const QString textColour = QStringLiteral("color: %1;").arg(rowText.name(QColor::HexArgb));
  for (QLabel* label : {lbl__login, lbl__myads, lbl__fav, lbl__state1, lbl__state2, lbl__rools, lbl__about, lbl__lang,
                        ic_login, ic_myads, ic_fav, ic_state, ic_rols, ic_about, ic_lang})
    label->setStyleSheet(textColour);

  style.setTabBarStyle(this);
  style.setNavigationStyle(this);
  // The language row shows only when more than one language is offered.
  v_lang->setVisible(!m_ml_Setting().hasOneLang());
}

void VCProfile::viewWillAppear(bool animated) {
  ViewController::viewWillAppear(animated);
  // The state is read again on each appearance, because a login or logout on another screen may
  // have changed it.
  prepareLoginStatus();
  lbl_selected_state->setText(PrefSetting().selectedMainFilter());
  m_ml_Dic().vcTranslate(this);
}

void VCProfile::prepareLoginStatus() {
  // The flag is cached so that clickLogin and clickMyAds can decide without reading storage again.
  is_login = UserRecord::hasLogin();
  if (is_login) {
    dic_user = UserRecord::load();
    lbl_login->setText(json::text(dic_user, "username"));
  } else {
    // The record is reset, so no earlier user's data stays after a logout.
    dic_user = Json();
    lbl_login->setText(QStringLiteral("ورود و ثبت نام"));
  }
  m_ml_Dic dic;
  dic.viewTranslater(lbl_login);
  // The title is translated again each time, starting from its current text.
  setTitle(dic.textTranslate(title()));
}

void VCProfile::clickLogin() {
  // When signed in, the row asks to confirm a logout; when signed out, it opens the login screen.
  if (is_login)
    goLogout();
  else
    performSegue(QStringLiteral("goLogin"));
}

void VCProfile::goLogout() {
  QString leave, back;
  {
    // The session lives only for the two lookups and ends before the dialog is built.
    const DicSession session;
    leave = m_ml_Dic::translated(QStringLiteral("خروج از حساب"));
    back = m_ml_Dic::translated(QStringLiteral("بازگشت"));
  }

  auto* dialog = new ConfirmationDialog();
  // The action holds a guarded pointer, so if the profile is gone when the action is tapped,
  // nothing runs.
  dialog->setAction(leave, [profile = QPointer<VCProfile>(this)] {
    if (profile) profile->logout();
  });
  dialog->setCloseButton(back);
  dialog->setTitle(leave);
  dialog->setSubtitle(QString());
  dialog->setIcon(IconFont::icon(QStringLiteral("user"), Qt::white).pixmap(96, 96));
  dialog->setAccentColor(Qt::white);
  dialog->setIconTintColor(Qt::white);
  dialog->setCustomViewColor(Qt::lightGray);
  dialog->setBackgroundViewColor(Qt::white);
  dialog->showOver(this);
}

void VCProfile::logout() {
  // Only the has-login flag changes here. prepareLoginStatus then reads false and shows the
  // sign-in text in place of the name.
  UserRecord::setHasLogin(false);
  prepareLoginStatus();
}

void VCProfile::clickMyAds() {
  // Favourites open while signed out too; only my ads needs a login.
  if (is_login)
    performSegue(QStringLiteral("goMyADS"));
  else
    PrefSetting::showToast(QStringLiteral("لطفا با حساب کاربری خود وارد شوید"));
}

void VCProfile::clickFavs() { performSegue(QStringLiteral("goFavAds")); }

void VCProfile::clickState() { performSegue(QStringLiteral("goSelectMainFilter")); }

void VCProfile::openWebview(const QString& settingKey) {
  // Both content pages pass the same type value; only the settings key differs between them.
  webview_type = 3;
  const Json html = AppSetting().getValue(settingKey);
  // prepareForSegue reads these two fields, so they must be set before performSegue runs.
  str_webview_address = json::text(&html);
  performSegue(QStringLiteral("goWebview"));
}

void VCProfile::clickRolls() { openWebview(QStringLiteral("str_tools_content")); }

void VCProfile::clickAboutUS() { openWebview(QStringLiteral("str_about_content")); }

void VCProfile::clickLang() {
  // The language chooser is pushed directly, not by segue, and nothing happens when the screen is
  // on no navigation stack.
  if (NavigationController* nav = navigationController()) nav->pushViewController(new m_ml_VCChoseLang(), true);
}

void VCProfile::clickNewAD() { NewAdEntry::goNewAD(navigationController()); }

void VCProfile::prepareForSegue(const Segue& segue, QObject* sender) {
  (void)sender;
  // Only the web page segue carries data; every other segue opens its screen with nothing set.
  if (segue.identifier != QLatin1String("goWebview")) return;
  if (auto* page = segue.destinationAs<VCWebview>()) {
    page->setValue(str_webview_address);
    page->setType(webview_type);
  }
}
