/*
 * Keeps the pictures with ids from a counter that only grows, so an id is never reused after a
 * removal; each change emits changed with the first index it touches.
 */
#include "post/PictureList.h"

int PictureList::add(const QString& encoded) {
  const int id = nextId_++;
  pictures_.append(Picture{id, encoded, {}, State::Unsent});
  emit changed(count() - 1);
  return id;
}

int PictureList::addStored(const QString& url) {
  const int id = nextId_++;
  pictures_.append(Picture{id, {}, url, State::Stored});
  emit changed(count() - 1);
  return id;
}

bool PictureList::removable(int index) const {
  return index >= 0 && index < count() && pictures_.at(index).state == State::Unsent;
}

bool PictureList::removeAt(int index) {
  if (!removable(index)) return false;
  pictures_.removeAt(index);
  // Removing moves every later picture up one slot, so the change starts at the removed index.
  emit changed(index);
  return true;
}

int PictureList::indexOf(int id) const {
  for (int i = 0; i < count(); ++i)
    if (pictures_.at(i).id == id) return i;
  return -1;
}

QList<PictureList::Picture> PictureList::unsent() const {
  QList<Picture> out;
  for (const Picture& picture : pictures_)
    if (picture.state == State::Unsent) out.append(picture);
  return out;
}

void PictureList::setState(int id, State state) {
  const int index = indexOf(id);
  // An unknown id or an unchanged state emits nothing.
  if (index < 0 || pictures_.at(index).state == state) return;
  pictures_[index].state = state;
  emit changed(index);
}
