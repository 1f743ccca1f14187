/*
 * Draws a dark veil over the whole window, centres a card with the labels and buttons, and floats
 * the icon circle half above the card's top edge. Setters only store colours; style sheets and the
 * circle are built once shown, then on each later change. A list of guarded pointers tracks open
 * dialogs, and finish removes the dialog, hides it, schedules deletion and only then runs the
 * chosen callback, at most once.
 */
#include "platform/ConfirmationDialog.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/IconTint.h"

namespace {
constexpr int kCircle = 64;
constexpr int kCardWidth = 300;

// Pointers turn null when a dialog is destroyed without finishing, such as along with its window,
// so visibleDialogs skips them.
QList<QPointer<ConfirmationDialog>>& live() {
  static QList<QPointer<ConfirmationDialog>> dialogs;
  return dialogs;
}

QString hex(const QColor& c) { return c.name(QColor::HexArgb); }

// White or black, whichever reads better on the colour.
QColor textOn(const QColor& c) { return c.lightnessF() > 0.6 ? QColor(0x33, 0x33, 0x33) : QColor(Qt::white); }
}  // namespace

ConfirmationDialog::ConfirmationDialog() {
  setObjectName(QStringLiteral("confirmationDialog"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFocusPolicy(Qt::StrongFocus);
  card_ = new QWidget(this);
  card_->setObjectName(QStringLiteral("dialogCard"));
  card_->setAttribute(Qt::WA_StyledBackground);
  auto* column = new QVBoxLayout(card_);
  // The top margin makes room for the lower half of the 64-pixel circle that overlaps the card,
  // plus 12 pixels.
  column->setContentsMargins(20, kCircle / 2 + 12, 20, 16);
  column->setSpacing(10);
  // A child of the dialog rather than the card, so it can stick out above the card's edge.
  icon_ = new QLabel(this);
  icon_->setObjectName(QStringLiteral("dialogIcon"));
  icon_->setAlignment(Qt::AlignCenter);
  icon_->setFixedSize(kCircle, kCircle);
  title_ = new QLabel(card_);
  title_->setObjectName(QStringLiteral("dialogTitle"));
  subtitle_ = new QLabel(card_);
  subtitle_->setObjectName(QStringLiteral("dialogSubtitle"));
  for (QLabel* l : {title_, subtitle_}) {
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
  }
  QFont big = title_->font();
  big.setPointSizeF(big.pointSizeF() * 1.3);
  big.setBold(true);
  title_->setFont(big);
  action_ = new QPushButton(card_);
  action_->setObjectName(QStringLiteral("dialogAction"));
  close_ = new QPushButton(card_);
  close_->setObjectName(QStringLiteral("dialogClose"));
  for (QPushButton* b : {action_, close_}) b->setMinimumHeight(40);
  // Each button stays hidden until setAction or setCloseButton gives it a title, so a dialog may
  // show either, both or none.
  action_->hide();
  close_->hide();
  column->addWidget(title_);
  column->addWidget(subtitle_);
  column->addSpacing(6);
  column->addWidget(action_);
  column->addWidget(close_);
  connect(action_, &QPushButton::clicked, this, &ConfirmationDialog::tapAction);
  connect(close_, &QPushButton::clicked, this, &ConfirmationDialog::tapClose);
}

void ConfirmationDialog::setTitle(const QString& title) { title_->setText(title); }

void ConfirmationDialog::setSubtitle(const QString& subtitle) {
  subtitle_->setText(subtitle);
  // An empty subtitle hides its label, so the layout keeps no gap for it.
  subtitle_->setVisible(!subtitle.isEmpty());
}

void ConfirmationDialog::setIcon(const QPixmap& icon) {
  iconPicture_ = icon;
  restyleIfShown();
}

void ConfirmationDialog::setAccentColor(const QColor& color) {
  accent_ = color;
  restyleIfShown();
}

void ConfirmationDialog::setIconTintColor(const QColor& color) {
  iconTint_ = color;
  restyleIfShown();
}

void ConfirmationDialog::setCustomViewColor(const QColor& color) {
  customView_ = color;
  restyleIfShown();
}

void ConfirmationDialog::setBackgroundViewColor(const QColor& color) {
  background_ = color;
  restyleIfShown();
}

void ConfirmationDialog::setAction(const QString& title, std::function<void()> action) {
  action_->setText(title);
  action_->show();
  onAction_ = std::move(action);
}

void ConfirmationDialog::setCloseButton(const QString& title, std::function<void()> closed) {
  close_->setText(title);
  close_->show();
  onClose_ = std::move(closed);
}

QString ConfirmationDialog::titleText() const { return title_->text(); }

QString ConfirmationDialog::subtitleText() const { return subtitle_->text(); }

void ConfirmationDialog::restyleIfShown() {
  // Callers set several colours in a row before showing: the looks are made once, in showOver.
  if (shown_) restyle();
}

void ConfirmationDialog::restyle() {
  // A custom view colour, when set, wins over the accent; with only the default accent #336699,
  // lightness about 0.4, the buttons get white text.
  const QColor color = customView_.value_or(accent_);
  const QColor text = textOn(color);
  card_->setStyleSheet(QStringLiteral("#dialogCard { background: %1; border-radius: 10px; }").arg(hex(background_)));
  title_->setStyleSheet(QStringLiteral("color: %1;").arg(hex(textOn(background_))));
  subtitle_->setStyleSheet(QStringLiteral("color: %1;").arg(hex(textOn(background_))));
  const QString button =
      QStringLiteral(
          "QPushButton { background: %1; color: %2; border: none; border-radius: 5px; padding: 8px; }"
          " QPushButton:hover { background: %3; }"
          " QPushButton:pressed { background: %4; }")
          .arg(hex(color), hex(text), hex(color.lighter(108)), hex(color.darker(115)));
  action_->setStyleSheet(button);
  close_->setStyleSheet(button);

  QPixmap circle(kCircle, kCircle);
  circle.fill(Qt::transparent);
  QPainter p(&circle);
  p.setRenderHint(QPainter::Antialiasing);
  // The 3-pixel ring in the card's colour sets the circle apart from the card it overlaps.
  p.setPen(QPen(background_, 3));
  p.setBrush(color);
  p.drawEllipse(QRectF(1.5, 1.5, kCircle - 3, kCircle - 3));
  if (!iconPicture_.isNull()) {
    // Scaled to fit 32 by 32, keeping its proportions, then centred in the circle.
    QPixmap picture = iconPicture_.scaled(kCircle / 2, kCircle / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (iconTint_) picture = IconTint::tinted(picture, *iconTint_);
    p.drawPixmap((kCircle - picture.width()) / 2, (kCircle - picture.height()) / 2, picture);
  }
  p.end();
  icon_->setPixmap(circle);
}

void ConfirmationDialog::showOver(QWidget* view) {
  QWidget* window = view ? view->window() : nullptr;
  if (!window) return;
  setParent(window);
  // The window's resize events reach eventFilter, which places the card again.
  window->installEventFilter(this);
  live().append(this);
  shown_ = true;
  restyle();
  place();
  show();
  raise();
  setFocus(Qt::PopupFocusReason);
}

void ConfirmationDialog::place() {
  QWidget* window = parentWidget();
  if (!window) return;
  setGeometry(window->rect());
  // The card is 300 pixels wide, less on narrow windows: a 280-pixel window gives 240, leaving 20
  // on each side.
  const int width = std::min(kCardWidth, window->width() - 40);
  card_->setFixedWidth(width);
  card_->adjustSize();
  const int x = (this->width() - width) / 2;
  // Centred vertically, but never so high that the circle's top leaves the window.
  const int y = std::max(kCircle / 2, (this->height() - card_->height()) / 2);
  card_->move(x, y);
  // The circle's centre sits on the card's top edge.
  icon_->move(x + (width - kCircle) / 2, y - kCircle / 2);
  icon_->raise();
}

void ConfirmationDialog::tapAction() { finish(onAction_); }

void ConfirmationDialog::tapClose() { finish(onClose_); }

void ConfirmationDialog::finish(std::function<void()> then) {
  // A second tap, or Escape after a tap, does nothing before deletion takes effect.
  if (done_) return;
  done_ = true;
  live().removeAll(this);
  if (parentWidget()) parentWidget()->removeEventFilter(this);
  hide();
  // Deletion waits for the event loop, so the callback below still runs on a live object.
  deleteLater();
  // The callback may show another dialog or close the screen below; this one is already gone from view.
  if (then) then();
}

QList<ConfirmationDialog*> ConfirmationDialog::visibleDialogs() {
  QList<ConfirmationDialog*> out;
  for (const auto& d : live())
    if (d) out.append(d);
  return out;
}

void ConfirmationDialog::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0, 0, 0, 110));
}

void ConfirmationDialog::keyPressEvent(QKeyEvent* event) {
  // Escape closes only when a close button shows; otherwise the key goes to the base handler.
  if (event->key() == Qt::Key_Escape && close_->isVisible()) return tapClose();
  QWidget::keyPressEvent(event);
}

void ConfirmationDialog::mousePressEvent(QMouseEvent* event) {
  // Taps on the veil go no further: the screen below waits for an answer.
  event->accept();
}

bool ConfirmationDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) place();
  return QWidget::eventFilter(watched, event);
}
