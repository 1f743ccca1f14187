#pragma once

#include <QLineEdit>
#include <QPushButton>

#include "net/RoutedRequests.h"
#include "platform/ViewController.h"

class BusyIndicator;

// Creates an account on the site. Success does not sign the user in: the screen asks them to log in and
// closes; nothing is stored.
class VCRegister : public ViewController {
  Q_OBJECT
 public:
  explicit VCRegister(QWidget* parent = nullptr);
  ~VCRegister() override;

  void loadView() override;
  void viewDidLoad() override;

  void doneKeyboard();
  void clickRegister();
  // Judges the site's reply; a null text is a request that brought nothing.
  void HandleRegisterResult(const QString& str_data);

  // Outlets.
  QLineEdit* txt_username = nullptr;
  QLineEdit* txt_email = nullptr;
  QLineEdit* txt_pass1 = nullptr;
  QLineEdit* txt_pass2 = nullptr;
  QPushButton* btnRegister = nullptr;
  BusyIndicator* loading = nullptr;

 private:
  RoutedRequests requests_;
};
