/*
 * Both calls succeed at once: save clears the change count, and loading counts one store and
 * reports an empty error.
 */
#include "platform/PersistentContainer.h"

bool ManagedObjectContext::save(QString* error) {
  if (error) error->clear();
  changes_ = 0;
  return true;
}

void PersistentContainer::loadPersistentStores(const std::function<void(const QString& error)>& done) {
  ++loaded_;
  if (done) done(QString());
}
