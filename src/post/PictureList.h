#pragma once

#include <QList>
#include <QObject>
#include <QString>

// The pictures of one ad form in slot order, each with how far it got: picked, on its way to the site, or stored
// there. A picture is known by its id, never by its content, so the same photo picked twice is two pictures. The form
// shows the list and the ad's send uploads from it, so the list lives as long as either of them.
class PictureList : public QObject {
  Q_OBJECT
 public:
  enum class State { Unsent, Sending, Stored };
  struct Picture {
    int id = 0;
    QString encoded;  // Base64 JPEG; empty for a picture the ad had on the site
    QString url;      // a picture the ad had on the site
    State state = State::Unsent;
  };

  // A picked picture, not sent yet; answers its id.
  int add(const QString& encoded);
  // A picture the ad has on the site already.
  int addStored(const QString& url);
  // Only a picture that has not left the form can be removed: one on its way would be stored all the same.
  bool removable(int index) const;
  bool removeAt(int index);

  int count() const { return int(pictures_.size()); }
  const Picture& at(int index) const { return pictures_.at(index); }
  int indexOf(int id) const;
  QList<Picture> unsent() const;
  // A picture that was sent: Sending while the site has it in hand, then Stored, or Unsent again when it failed.
  void setState(int id, State state);

 signals:
  // The pictures from this index on changed: added, removed, or sent on.
  void changed(int from);

 private:
  QList<Picture> pictures_;
  int nextId_ = 1;
};
