#pragma once

#include <QWidget>

class QPushButton;

// The light bar with flat blue keys at the foot of a window: the Done bar over the keyboard and the bar over a
// choice wheel. Painted, with no style sheet to parse each time one opens.
class KeyBar : public QWidget {
  Q_OBJECT
 public:
  explicit KeyBar(QWidget* parent = nullptr);

  // A key on this bar: its title alone in the bar's blue, with a little room around it, and no panel pressed or not.
  QPushButton* newKey(const QString& title);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
