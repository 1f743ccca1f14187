#include "platform/CheckMarkCell.h"

#include <QHBoxLayout>
#include <QLabel>

CheckMarkCell::CheckMarkCell(const QString& reuseIdentifier, QWidget* parent) : TableViewCell(reuseIdentifier, parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(16, 0, 16, 0);
  lbl_value = new QLabel(this);
  lbl_value->setObjectName(QStringLiteral("lbl_value"));
  lbl_value->setTextFormat(Qt::PlainText);
  mark_ = new QLabel(QStringLiteral("✓"), this);
  mark_->setObjectName(QStringLiteral("checkMark"));
  mark_->setVisible(false);
  row->addWidget(lbl_value, 1);
  row->addWidget(mark_);
  setCheckMarkColor(QColor(0x33, 0x66, 0x99));
}

void CheckMarkCell::setCheckMarkColor(const QColor& color) {
  mark_->setStyleSheet(QStringLiteral("QLabel { color: %1; font-weight: bold; }").arg(color.name(QColor::HexArgb)));
}

void CheckMarkCell::setSelected(bool selected, bool animated) {
  TableViewCell::setSelected(selected, animated);
  mark_->setVisible(selected);
}
