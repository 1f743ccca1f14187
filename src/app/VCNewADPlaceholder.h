#pragma once

#include "app/VCPlaceholder.h"

// Stands in for the ad form of a category until the form is built into the application: it names the category it was
// opened for, as the category chooser hands it over ("str_cat_title").
class VCNewADPlaceholder : public VCPlaceholder {
  Q_OBJECT
 public:
  explicit VCNewADPlaceholder(QWidget* parent = nullptr);

  void viewDidLoad() override;
};
