/*
 * Reads the category title from a dynamic property set before loading; a missing property gives an
 * empty title.
 */
#include "app/VCNewADPlaceholder.h"

#include <QLabel>

VCNewADPlaceholder::VCNewADPlaceholder(QWidget* parent) : VCPlaceholder(QString(), parent) {}

void VCNewADPlaceholder::viewDidLoad() {
  const QString category = property("str_cat_title").toString();
  setTitle(category);
  lbl_title->setTextFormat(Qt::PlainText);  // the site's name, never markup
  lbl_title->setText(category);
}
