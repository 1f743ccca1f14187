#pragma once

#include <QLineEdit>
#include <QPushButton>

#include "platform/ViewController.h"

class BusyIndicator;

// Creates an account on the site. Success does not sign the user in: the screen asks them to log in and
// closes; nothing is stored. The request outlives the screen, so its outcome is told either way.
class VCRegister : public ViewController {
  Q_OBJECT
 public:
  explicit VCRegister(QWidget* parent = nullptr);
  ~VCRegister() override;

  void loadView() override;
  void viewDidLoad() override;

  void doneKeyboard();
  void clickRegister();
  // The site's judgement, already told by toast (AccountRequests): a registration closes the screen.
  void HandleRegisterResult(bool registered);

  // Outlets.
  QLineEdit* txt_username = nullptr;
  QLineEdit* txt_email = nullptr;
  QLineEdit* txt_pass1 = nullptr;
  QLineEdit* txt_pass2 = nullptr;
  QPushButton* btnRegister = nullptr;
  BusyIndicator* loading = nullptr;
};
