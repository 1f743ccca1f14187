#include "app/VCPlaceholder.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/PrefSetting.h"
#include "i18n/m_ml_Dic.h"

VCPlaceholder::VCPlaceholder(const QString& title, QWidget* parent) : ViewController(parent) {
  // Translated at once, not when the screen loads: its tab's title shows before the tab is first opened.
  const QString translated = m_ml_Dic().textTranslate(title);
  setTitle(translated);

  auto* column = new QVBoxLayout(this);
  lbl_title = new QLabel(translated, this);
  lbl_title->setObjectName(QStringLiteral("lbl_title"));
  lbl_title->setAlignment(Qt::AlignCenter);
  lbl_title->setFont(PrefSetting::getFont(17));
  column->addWidget(lbl_title);
}
