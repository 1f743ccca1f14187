#pragma once

#include <QLabel>
#include <QPushButton>

#include "platform/Json.h"
#include "platform/ViewController.h"

class BarButtonItem;

// The account tab: log in or out, own ads, favourites, the main filter, the site's rules and about pages, the
// interface language, and the way to post a new ad. It keeps nothing beyond what it reads from the stored
// preferences each time it shows.
class VCProfile : public ViewController {
  Q_OBJECT
 public:
  explicit VCProfile(QWidget* parent = nullptr);
  ~VCProfile() override;

  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void prepareForSegue(const Segue& segue, QObject* sender) override;

  void setAppreance();
  // Refreshes the login row from the stored sign-in state.
  void prepareLoginStatus();
  // Asks before signing out.
  void goLogout();

  void clickLogin();
  void clickMyAds();
  void clickFavs();
  void clickState();
  void clickRolls();
  void clickAboutUS();
  void clickLang();
  void clickNewAD();

  // Outlets: the rows, their icons and captions.
  QPushButton *v_login = nullptr, *v_myads = nullptr, *v_fav = nullptr, *v_state = nullptr, *v_rolls = nullptr,
              *v_about = nullptr, *v_lang = nullptr;
  QLabel *ic_login = nullptr, *ic_myads = nullptr, *ic_fav = nullptr, *ic_state = nullptr, *ic_rols = nullptr,
         *ic_about = nullptr, *ic_lang = nullptr;
  QLabel *lbl__login = nullptr, *lbl__myads = nullptr, *lbl__fav = nullptr, *lbl__state1 = nullptr,
         *lbl__state2 = nullptr, *lbl__rools = nullptr, *lbl__about = nullptr, *lbl__lang = nullptr;
  QLabel* lbl_login = nullptr;
  QLabel* lbl_selected_state = nullptr;
  // The login row is the button.
  QPushButton* btn_login = nullptr;
  BarButtonItem* btn_appname = nullptr;
  BarButtonItem* btn_send = nullptr;

 private:
  // Signs out: only the flag changes; the record and the credentials stay stored.
  void logout();
  void openWebview(const QString& settingKey);

  bool is_login = false;
  Json dic_user;
  int webview_type = 3;
  QString str_webview_address;
};
