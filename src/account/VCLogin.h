#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "account/AccountRequests.h"
#include "net/RoutedRequests.h"
#include "platform/ViewController.h"

class BusyIndicator;
class GetData;

// Signs a visitor in with a user name and a password, or asks the site to mail a forgotten password; leads to
// the registration screen. A successful login stores the site's user record and closes the screen; a login outlives
// the screen (AccountRequests), a forgotten-password request does not.
class VCLogin : public ViewController {
  Q_OBJECT
 public:
  explicit VCLogin(QWidget* parent = nullptr);
  ~VCLogin() override;

  void loadView() override;
  void viewDidLoad() override;

  void doneKeyboard();
  void clickLogin();
  void clickForget();
  void clickRegister();

  // Outlets.
  QLineEdit* txt_username = nullptr;
  QLineEdit* txt_pass = nullptr;
  QPushButton* btnLogin = nullptr;
  QPushButton* btnForget = nullptr;
  QPushButton* btnRegister = nullptr;
  BusyIndicator* loading = nullptr;

 private:
  void onLoginOutcome(AccountRequests::Login outcome);
  void onForgetReply(const QString& str_data);
  void requestEnded();

  RoutedRequests requests_;
  // The client of the request started last.
  std::shared_ptr<GetData> gd;
  QString strLinkForget;
};
