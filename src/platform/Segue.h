#pragma once

#include <QString>

class ViewController;

// How a segue shows its destination.
enum class SegueKind {
  Push,   // on the source's navigation stack (presented modally when the source has none)
  Modal,  // presented over the whole window
};

// One transition between screens, handed to the source's prepareForSegue before the destination loads.
struct Segue {
  QString identifier;
  ViewController* source = nullptr;
  ViewController* destination = nullptr;
  SegueKind kind = SegueKind::Push;

  ViewController* destinationViewController() const { return destination; }
  // The destination as a given screen class, or nullptr when it is another one.
  template <class T>
  T* destinationAs() const {
    return dynamic_cast<T*>(destination);
  }
};
