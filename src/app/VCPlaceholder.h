#pragma once

#include "platform/ViewController.h"

class QLabel;

// Stands in a tab whose screen is not built into the application: its title, translated, and nothing else.
class VCPlaceholder : public ViewController {
  Q_OBJECT
 public:
  // title: the Persian title, as written in code.
  explicit VCPlaceholder(const QString& title, QWidget* parent = nullptr);

  QLabel* lbl_title = nullptr;
};
