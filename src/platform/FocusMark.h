#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

// The ring that shows which part of a control holds the keyboard focus: a row of a list, a whole picture. It lies over
// the host's children, lets every pointer event through, and shows only while the control has the focus and the keys
// were used last: focus that came by Tab or a key press shows it, a press of the pointer hides it again.
class FocusMark : public QWidget {
  Q_OBJECT
 public:
  // A child of host (the control itself, or the widget its parts lie on), following the focus of control.
  FocusMark(QWidget* control, QWidget* host);

  // A ring over the whole of the control, following its size.
  static FocusMark* overWhole(QWidget* control);

  // Where the ring goes, in the host's coordinates; an empty area shows none.
  void setArea(const QRect& area);

  // Whether focus given for this reason was moved by the keys (Tab, Shift+Tab, a shortcut).
  static bool byKeys(Qt::FocusReason reason);

  // From now on every button the keys can reach carries a ring over its whole face: buttons drawn in the site's
  // colours by a style sheet show no focus of their own. Later calls do nothing.
  static void ringButtons();

  // The ring's width in pixels.
  static constexpr int kWidth = 3;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void refresh();

  QPointer<QWidget> control_;
  QRect area_;
  bool fromKeys_ = false;
  // The ring covers the whole control and follows its size.
  bool whole_ = false;
};
