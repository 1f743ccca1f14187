/*
 * Draws a keyboard focus ring over a control or over part of it. Each FocusMark filters the events
 * of its control and host. Focus that comes by the keys, or a key press on the control, sets
 * fromKeys_; a mouse press or touch clears it; FocusOut hides the ring. refresh shows the ring at
 * area_ only while the control has the focus, the keys came last and the area is not empty.
 * ButtonRinger is installed once for the whole application and gives each button reachable by Tab
 * a ring over its whole face when it is polished.
 */
#include "platform/FocusMark.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QPainter>

#include "platform/AppEventFilter.h"

namespace {

// Gives each button a ring when it is polished, before it first shows.
class ButtonRinger : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Polish) ring(watched);
    // Answers false so the polish goes on as normal.
    return false;
  }

 public:
  // Skips a button that already has a ring as a direct child, so repeated polishing adds no second
  // one.
  static void ring(QObject* object) {
    auto* button = qobject_cast<QAbstractButton*>(object);
    if (button && (button->focusPolicy() & Qt::TabFocus) &&
        !button->findChild<FocusMark*>(QString(), Qt::FindDirectChildrenOnly))
      FocusMark::overWhole(button);
  }
};

}  // namespace

FocusMark::FocusMark(QWidget* control, QWidget* host) : QWidget(host), control_(control) {
  setObjectName(QStringLiteral("focusMark"));
  // Presses pass through to the control underneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  control->installEventFilter(this);
  // Presses on the host also count; when the host is the control itself it is filtered only once.
  if (host != control) host->installEventFilter(this);
}

FocusMark* FocusMark::overWhole(QWidget* control) {
  auto* mark = new FocusMark(control, control);
  mark->whole_ = true;
  mark->setArea(control->rect());
  return mark;
}

void FocusMark::ringButtons() {
  // When installOnce answers false, the sweep below is skipped as well.
  if (!AppEventFilter::installOnce<ButtonRinger>()) return;
  // Buttons polished before now (a style sheet set polishes at once).
  for (QWidget* widget : QApplication::allWidgets()) ButtonRinger::ring(widget);
}

bool FocusMark::byKeys(Qt::FocusReason reason) {
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

void FocusMark::setArea(const QRect& area) {
  area_ = area;
  refresh();
}

void FocusMark::refresh() {
  const bool shown = control_ && control_->hasFocus() && fromKeys_ && !area_.isEmpty();
  if (!shown) {
    hide();
    return;
  }
  setGeometry(area_);
  raise();  // rows and pictures laid on the host later would otherwise cover it
  show();
  update();
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // Other reasons, such as a popup closing, leave fromKeys_ as it was.
      if (byKeys(reason))
        fromKeys_ = true;
      else if (reason == Qt::MouseFocusReason)
        fromKeys_ = false;
      refresh();
      break;
    }
    case QEvent::FocusOut:
      hide();
      break;
    case QEvent::Resize:
      // A ring made by overWhole keeps to the control's new size.
      if (whole_ && watched == control_) setArea(control_->rect());
      break;
    case QEvent::KeyPress:
      if (watched == control_) {
        fromKeys_ = true;
        refresh();
      }
      break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
      fromKeys_ = false;
      refresh();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void FocusMark::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // A dark ring with a light line inside it, so it shows on light rows and on dark pictures alike.
  const QRectF outer = QRectF(rect()).adjusted(kWidth / 2.0, kWidth / 2.0, -kWidth / 2.0, -kWidth / 2.0);
  painter.setPen(QPen(palette().color(QPalette::Highlight).darker(130), kWidth));
  painter.drawRoundedRect(outer, 4, 4);
  painter.setPen(QPen(Qt::white, 1));
  // Inset 2 px further than the dark path, so the 1 px white line runs just inside the dark
  // stroke.
  painter.drawRoundedRect(
      outer.adjusted(kWidth / 2.0 + 0.5, kWidth / 2.0 + 0.5, -kWidth / 2.0 - 0.5, -kWidth / 2.0 - 0.5), 3, 3);
}
