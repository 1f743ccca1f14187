/*
 * Shows a styled label over a host window, stacks it with earlier toasts of the same gravity, and
 * deletes it after its duration. Two process-wide lists back it. history() records every text
 * shown, for shownTexts. live() holds the toasts in the order they were shown, and place() walks
 * it to work out the stacking offset. Its QPointer entries become null when a toast is deleted,
 * and visibleToasts skips them.
 */
#include "platform/Toast.h"

#include <QApplication>
#include <QTimer>

#include "platform/TextEditing.h"
#include "platform/Window.h"

namespace {
QStringList& history() {
  static QStringList texts;
  return texts;
}

QList<QPointer<Toast>>& live() {
  static QList<QPointer<Toast>> toasts;
  return toasts;
}

// Prefers Window::key(), then the active window, then any visible top-level widget that is not
// itself a toast.
QWidget* hostWindow() {
  if (Window* w = Window::key()) return w;
  if (QWidget* w = QApplication::activeWindow()) return w;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && !qobject_cast<Toast*>(w)) return w;
  return nullptr;
}
}  // namespace

// A negative duration becomes 0 ms, and 2.5 seconds becomes 2500.
Toast::Toast(const QString& text, double durationSeconds) : durationMs_(std::max(0, int(durationSeconds * 1000))) {
  setObjectName(QStringLiteral("toast"));
  setTextFormat(Qt::PlainText);
  setText(text);
  setWordWrap(true);
  setAlignment(Qt::AlignCenter);
  // Clicks pass through to whatever lies underneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setMargin(10);
  restyle();
}

void Toast::setBackgroundColor(const QColor& color) {
  background_ = color;
  restyle();
}

void Toast::setTextColor(const QColor& color) {
  textColor_ = color;
  restyle();
}

void Toast::setTextFont(const QFont& font) { setFont(font); }

void Toast::setGravity(int gravity) { gravity_ = gravity; }

void Toast::restyle() {
  // Colours go in as #AARRGGBB, so the default background keeps its alpha of 200.
  setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: %2; border-radius: 8px; }")
                    .arg(background_.name(QColor::HexArgb), textColor_.name(QColor::HexArgb)));
}

void Toast::show() {
  history().append(text());
  QWidget* host = hostWindow();
  if (host) {
    setParent(host);
  } else {
    // With no host window, the toast shows as a frameless top-level of tooltip type.
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
  }
  // The toast is appended before place(), so the walk over live() reaches this toast and stops
  // there.
  live().append(this);
  place();
  QLabel::show();
  raise();
  // A field that takes the focus while the toast shows is not covered either.
  connect(qApp, &QApplication::focusChanged, this, [this] {
    // The toast is placed again only when the newly focused field would be covered, and the
    // connection ends with the toast.
    if (coversEditor(geometry())) place();
  });
  QTimer::singleShot(durationMs_, this, [this] {
    // The toast leaves live() first, so toasts placed later stop counting it. Toasts already shown
    // are not moved.
    live().removeAll(this);
    hide();
    deleteLater();
  });
}

void Toast::place() {
  QWidget* host = parentWidget();
  const int hostWidth = host ? host->width() : 390;
  const int hostHeight = host ? host->height() : 844;
  // The width is the host width less 40, at most 340 and at least 100. A 300-wide host gives 260.
  const int width = std::min(hostWidth - 40, 340);
  setFixedWidth(std::max(100, width));
  adjustSize();
  // Below (or, at the bottom, above) the toasts at the same place that came before it.
  int offset = 0;
  for (const auto& other : live()) {
    if (other == this) break;
    // Only earlier toasts with the same host and gravity add their height plus kGap, and null
    // entries are skipped.
    if (other && other->parentWidget() == host && other->gravity_ == gravity_) offset += other->height() + kGap;
  }
  const int x = (hostWidth - this->width()) / 2;
  int y;
  switch (gravity_) {
    case Top:
      y = 60 + offset;
      break;
    case Center:
      y = (hostHeight - height()) / 2 + offset;
      break;
    // Any gravity other than Top or Center places the toast at the bottom.
    default:
      y = hostHeight - 100 - height() - offset;
      break;
  }
  if (const QRect field = editorArea(); coversEditor(QRect(x, y, this->width(), height()))) {
    // Clear of the field being typed in: under it where there is room, else over it.
    y = field.bottom() + 1 + kGap + offset;
    // When the toast would run past the host's bottom, it goes above the field instead, but never
    // above 0.
    if (y + height() > hostHeight) y = std::max(0, field.top() - kGap - height() - offset);
  }
  move(x, y);
}

QRect Toast::editorArea() const {
  QWidget* host = parentWidget();
  QWidget* editor = TextEditing::editor();
  if (!host || !editor || !host->isAncestorOf(editor)) return {};
  return QRect(editor->mapTo(host, QPoint(0, 0)), editor->size());
}

bool Toast::coversEditor(const QRect& area) const {
  const QRect field = editorArea();
  // The field counts kGap taller at its top and bottom, so a toast keeps that gap from it. With no
  // field being edited, nothing is covered.
  return !field.isEmpty() && area.intersects(field.adjusted(0, -kGap, 0, kGap));
}

QStringList Toast::shownTexts() { return history(); }

void Toast::clearShownTexts() { history().clear(); }

QList<Toast*> Toast::visibleToasts() {
  QList<Toast*> out;
  for (const auto& t : live())
    if (t) out.append(t);
  return out;
}
