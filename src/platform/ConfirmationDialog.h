#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;

// A modal question over the whole window: an icon in a coloured circle, a title, a subtitle, then the action
// button and the close button stacked one above the other. Either button closes the dialog first and then runs
// its callback. Nothing under the veil can be used while it shows; Escape is the close button.
class ConfirmationDialog : public QWidget {
  Q_OBJECT
 public:
  ConfirmationDialog();

  void setTitle(const QString& title);
  void setSubtitle(const QString& subtitle);
  void setIcon(const QPixmap& icon);
  // The colour of the icon's circle and of the buttons.
  void setAccentColor(const QColor& color);
  // Colour of the icon itself; unset, the icon keeps its own colours.
  void setIconTintColor(const QColor& color);
  // Replaces the accent colour on the circle and the buttons.
  void setCustomViewColor(const QColor& color);
  // Background of the dialog's card.
  void setBackgroundViewColor(const QColor& color);
  void setAction(const QString& title, std::function<void()> action);
  void setCloseButton(const QString& title, std::function<void()> closed = {});

  // Shows the dialog over the window of the given view (a screen); the dialog belongs to that window and
  // deletes itself when it closes.
  void showOver(QWidget* view);

  QString titleText() const;
  QString subtitleText() const;
  QPushButton* actionButton() const { return action_; }
  QPushButton* closeButton() const { return close_; }
  // What a tap on each button does.
  void tapAction();
  void tapClose();

  // The dialogs showing now, oldest first (tests read it).
  static QList<ConfirmationDialog*> visibleDialogs();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void restyle();
  void restyleIfShown();
  void finish(std::function<void()> then);
  void place();

  QWidget* card_;
  QLabel* icon_;
  QLabel* title_;
  QLabel* subtitle_;
  QPushButton* action_;
  QPushButton* close_;
  QPixmap iconPicture_;
  QColor accent_{0x33, 0x66, 0x99};
  std::optional<QColor> iconTint_;
  std::optional<QColor> customView_;
  QColor background_{Qt::white};
  std::function<void()> onAction_;
  std::function<void()> onClose_;
  bool shown_ = false;
  bool done_ = false;
};
