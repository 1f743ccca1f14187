#include "browse/VCShowAD.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/PrefSetting.h"

VCShowAD::VCShowAD(QWidget* parent) : ViewController(parent) {}

void VCShowAD::loadView() {
  auto* column = new QVBoxLayout(this);
  lbl_title = new QLabel(this);
  lbl_title->setObjectName(QStringLiteral("lbl_title"));
  lbl_title->setWordWrap(true);
  lbl_title->setTextFormat(Qt::PlainText);
  lbl_title->setAlignment(Qt::AlignLeading | Qt::AlignTop);
  column->addWidget(lbl_title);
  column->addStretch();
}

void VCShowAD::viewDidLoad() {
  PrefSetting().setAllFonts(this, 17);
  const QString title = json::text(ad_, "post_title");
  lbl_title->setText(title);
  setTitle(title);
}
