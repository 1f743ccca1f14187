#pragma once

#include <QString>

#include "platform/ViewController.h"

// Shows one HTML page: a fragment of the site's settings (type 3) in the right-to-left page template with the
// application font, or an HTML file of the bundled resources named without its extension (type 1); type 2 shows
// nothing. The inputs are set before the screen loads; the page is shown once.
class VCWebview : public ViewController {
  Q_OBJECT
 public:
  explicit VCWebview(QWidget* parent = nullptr);
  ~VCWebview() override;

  void loadView() override;
  void viewDidLoad() override;

  QString value() const { return value_; }
  void setValue(const QString& value) { value_ = value; }
  int type() const { return type_; }
  void setType(int type) { type_ = type; }

  // The whole page of a fragment; the fragment is put in as it is, "%" and markup included.
  static QString pageForFragment(const QString& fragment);

 private:
  QString value_;
  int type_ = 0;
};
