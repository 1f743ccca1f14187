/*
 * Covers a window with a translucent veil whose bottom panel offers copy, mail and cancel. present
 * creates the sheet and records it in a list of guarded pointers; each way out runs through
 * dismiss, which drops it from that list, hides it and schedules its deletion. Copy and mail both
 * build their text through sharedText.
 */
#include "platform/ShareSheet.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/PlatformText.h"
#include "platform/SystemLauncher.h"
#include "platform/Toast.h"

namespace {
// Guarded pointers turn null if a sheet is deleted without dismiss, with its window say;
// visibleSheets skips those.
QList<QPointer<ShareSheet>>& live() {
  static QList<QPointer<ShareSheet>> sheets;
  return sheets;
}
}  // namespace

ShareSheet::ShareSheet(QWidget* window, const QString& text, const QUrl& link)
    : QWidget(window), text_(text), link_(link) {
  setObjectName(QStringLiteral("shareSheet"));
  setFocusPolicy(Qt::StrongFocus);
  panel_ = new QWidget(this);
  panel_->setObjectName(QStringLiteral("sharePanel"));
  panel_->setAttribute(Qt::WA_StyledBackground);
  panel_->setStyleSheet(QStringLiteral(
      "#sharePanel { background: #f7f7f7; border-top-left-radius: 12px; border-top-right-radius: 12px; }"
      " QPushButton { background: white; color: #007aff; border: none; border-radius: 8px; padding: 12px; }"
      " QPushButton:pressed { background: #e5e5ea; }"));
  auto* column = new QVBoxLayout(panel_);
  column->setContentsMargins(12, 12, 12, 16);
  column->setSpacing(8);
  copy_ = new QPushButton(PlatformText::copyLink(), panel_);
  copy_->setObjectName(QStringLiteral("shareCopy"));
  mail_ = new QPushButton(PlatformText::sendByMail(), panel_);
  mail_->setObjectName(QStringLiteral("shareMail"));
  cancel_ = new QPushButton(PlatformText::cancel(), panel_);
  cancel_->setObjectName(QStringLiteral("shareCancel"));
  column->addWidget(copy_);
  column->addWidget(mail_);
  column->addSpacing(4);
  column->addWidget(cancel_);
  connect(copy_, &QPushButton::clicked, this, &ShareSheet::copyToClipboard);
  connect(mail_, &QPushButton::clicked, this, &ShareSheet::sendByMail);
  connect(cancel_, &QPushButton::clicked, this, &ShareSheet::dismiss);
  // The sheet covers the whole window so the veil catches every press; the panel, as tall as its
  // layout asks, sits on the bottom edge. Both are sized once, here.
  setGeometry(window->rect());
  const int height = panel_->sizeHint().height();
  panel_->setGeometry(0, window->height() - height, window->width(), height);
}

ShareSheet* ShareSheet::present(QWidget* view, const QString& text, const QUrl& link) {
  QWidget* window = view ? view->window() : nullptr;
  // Without a view or its window nothing is shown and nullptr is returned.
  if (!window) return nullptr;
  auto* sheet = new ShareSheet(window, text, link);
  live().append(sheet);
  sheet->show();
  sheet->raise();
  // The focus lets Escape reach keyPressEvent.
  sheet->setFocus(Qt::PopupFocusReason);
  return sheet;
}

QString ShareSheet::sharedText() const {
  const QString url = link_.toString(QUrl::FullyEncoded);
  if (text_.isEmpty()) return url;
  return url.isEmpty() ? text_ : text_ + QLatin1Char('\n') + url;
}

void ShareSheet::copyToClipboard() {
  QGuiApplication::clipboard()->setText(sharedText());
  dismiss();
  (new Toast(PlatformText::copied()))->show();
}

void ShareSheet::sendByMail() {
  const QUrl url = SystemLauncher::mailUrl(text_, sharedText());
  dismiss();
  SystemLauncher::open(url);
}

void ShareSheet::dismiss() {
  live().removeAll(this);
  hide();
  // deleteLater, not delete: dismiss runs inside a button's clicked signal or this sheet's own
  // event handler.
  deleteLater();
}

QList<ShareSheet*> ShareSheet::visibleSheets() {
  QList<ShareSheet*> out;
  for (const auto& s : live())
    if (s) out.append(s);
  return out;
}

void ShareSheet::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0, 0, 0, 90));
}

void ShareSheet::mousePressEvent(QMouseEvent* event) {
  // Accepted in every case, so no press passes to the window beneath the veil.
  if (!panel_->geometry().contains(event->position().toPoint())) dismiss();
  event->accept();
}

void ShareSheet::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return dismiss();
  QWidget::keyPressEvent(event);
}
