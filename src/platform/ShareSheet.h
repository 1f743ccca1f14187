#pragma once

#include <QPointer>
#include <QUrl>
#include <QWidget>

class QPushButton;

// Shares a text and a link through what this desktop offers: copy both to the clipboard, or send them by
// e-mail through the URL opener. The sheet rises from the foot of the window over a veil; a tap on the veil or
// cancel closes it with nothing shared.
class ShareSheet : public QWidget {
  Q_OBJECT
 public:
  // Shows the sheet over the window of the given view (a screen); it deletes itself when it closes.
  static ShareSheet* present(QWidget* view, const QString& text, const QUrl& link);

  QString text() const { return text_; }
  QUrl link() const { return link_; }
  QPushButton* copyButton() const { return copy_; }
  QPushButton* mailButton() const { return mail_; }
  QPushButton* cancelButton() const { return cancel_; }

  // The text and the link as one text, as they are copied and mailed.
  QString sharedText() const;
  void copyToClipboard();
  void sendByMail();

  // The sheets showing now, oldest first (tests read it).
  static QList<ShareSheet*> visibleSheets();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ShareSheet(QWidget* window, const QString& text, const QUrl& link);
  void dismiss();

  QString text_;
  QUrl link_;
  QWidget* panel_;
  QPushButton* copy_;
  QPushButton* mail_;
  QPushButton* cancel_;
};
