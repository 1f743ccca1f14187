#pragma once

#include <QString>
#include <functional>

// A named object store. Nothing in the application stores objects, so the context never has changes and
// saving writes nothing; the container exists for the life cycle it takes part in.
class ManagedObjectContext {
 public:
  bool hasChanges() const { return changes_ > 0; }
  bool save(QString* error);

 private:
  int changes_ = 0;
};

class PersistentContainer {
 public:
  explicit PersistentContainer(const QString& name) : name_(name) {}
  const QString& name() const { return name_; }
  // Calls back once per store with an empty error text on success.
  void loadPersistentStores(const std::function<void(const QString& error)>& done);
  int storesLoaded() const { return loaded_; }
  ManagedObjectContext& viewContext() { return context_; }

 private:
  QString name_;
  int loaded_ = 0;
  ManagedObjectContext context_;
};
