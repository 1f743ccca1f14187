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
  // Bold in the mark's colour; only the weight is set, so the mark follows the row's font otherwise. The role is
  // fixed: on a list's base the label would take the Text role.
  QPalette colours = mark_->palette();
  colours.setColor(QPalette::WindowText, QColor(0x33, 0x66, 0x99));
  mark_->setPalette(colours);
  mark_->setForegroundRole(QPalette::WindowText);
  QFont bold;
  bold.setBold(true);
  mark_->setFont(bold);
}

void CheckMarkCell::setSelected(bool selected, bool animated) {
  TableViewCell::setSelected(selected, animated);
  mark_->setVisible(selected);
}
