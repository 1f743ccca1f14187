#pragma once

#include <QList>
#include <QMargins>
#include <QScrollArea>

class QVBoxLayout;

// A vertical scroll view that stacks views one under another, top to bottom. Each arranged view has insets
// around it and a horizontal alignment; it keeps its own width (its fixed width, else its size hint) or fills
// the width. Tab walks the views' controls in stack order, and a control that takes the focus is scrolled into view. A
// scroll the user makes or a tap beside the views ends editing; the stack's own scrolls (to show the field that took
// the focus) do not.
class StackScrollView : public QScrollArea {
  Q_OBJECT
 public:
  explicit StackScrollView(QWidget* parent = nullptr);

  // The stack takes the view.
  void addArrangedView(QWidget* view, const QMargins& insets = {}, Qt::Alignment alignment = Qt::AlignHCenter,
                       bool fillWidth = false);
  // Takes the view out of the stack and destroys it.
  void removeArrangedView(QWidget* view);
  QList<QWidget*> arrangedViews() const;

  // Takes the keyboard focus from any text control in the stack.
  void endEditing();

 signals:
  // The user scrolled the stack.
  void scrolled();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void orderTabStops();

  QWidget* content_;
  QVBoxLayout* column_;
  QList<QWidget*> holders_;
};
