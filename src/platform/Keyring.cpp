/*
 * Implements the keyring with QtKeychain jobs. Each method creates a job for the service and sets
 * the key, plus the text for writes. run then connects the job's finished signal, which maps the
 * job's error onto an Outcome, and starts the job.
 */
#include "platform/Keyring.h"

#include <qt6keychain/keychain.h>

namespace {
// The job deletes itself once it finished.
void run(QKeychain::Job* job, const Keyring::Done& done) {
  QObject::connect(job, &QKeychain::Job::finished, job, [done](QKeychain::Job* j) {
    // With no callback the job still runs; only the report is skipped.
    if (!done) return;
    if (j->error() == QKeychain::NoError) {
      // Only a read job carries text, so writes and removes report Ok with an empty text.
      auto* r = qobject_cast<QKeychain::ReadPasswordJob*>(j);
      done(Keyring::Outcome::Ok, r ? r->textData() : QString());
    } else if (j->error() == QKeychain::EntryNotFound) {
      done(Keyring::Outcome::NotFound, QString());
    } else {
      done(Keyring::Outcome::Failed, j->errorString());
    }
  });
  job->start();
}
}  // namespace

SystemKeyring::SystemKeyring(const QString& service) : service_(service) {}

void SystemKeyring::read(const QString& key, Done done) {
  auto* job = new QKeychain::ReadPasswordJob(service_);
  job->setKey(key);
  run(job, done);
}

void SystemKeyring::write(const QString& key, const QString& value, Done done) {
  auto* job = new QKeychain::WritePasswordJob(service_);
  job->setKey(key);
  job->setTextData(value);
  run(job, done);
}

void SystemKeyring::remove(const QString& key, Done done) {
  auto* job = new QKeychain::DeletePasswordJob(service_);
  job->setKey(key);
  run(job, done);
}
