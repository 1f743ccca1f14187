#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPointer>
#include <QStringList>

// A short message over the current window that goes away on its own. Toasts are not queued: each shows
// at once, under the ones still visible at the same place. Texts are shown as plain text, never markup. A toast never
// covers the text field the user is typing in: it stands under or over it instead.
class Toast : public QLabel {
  Q_OBJECT
 public:
  // Placement, by the gravity values the screens use.
  enum Gravity { Top = 48, Center = 17, Bottom = 80 };

  explicit Toast(const QString& text, double durationSeconds = 2.0);

  void setBackgroundColor(const QColor& color);
  void setTextColor(const QColor& color);
  void setTextFont(const QFont& font);
  void setGravity(int gravity);
  int gravity() const { return gravity_; }
  double duration() const { return durationMs_ / 1000.0; }

  // Shows the toast over the application window; it deletes itself when its time is up.
  void show();

  // Every text shown since the last clear, oldest first (tests read it).
  static QStringList shownTexts();
  static void clearShownTexts();
  // The toasts on screen now.
  static QList<Toast*> visibleToasts();

 private:
  void place();
  void restyle();
  // The text field being typed in, in the host's coordinates; empty when there is none.
  QRect editorArea() const;
  bool coversEditor(const QRect& area) const;

  static constexpr int kGap = 8;

  int durationMs_;
  int gravity_ = Bottom;
  QColor background_{0, 0, 0, 200};
  QColor textColor_{Qt::white};
};
