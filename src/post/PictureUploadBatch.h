#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

#include "platform/Json.h"

class DelayedCall;
class PictureList;

// Uploads the pictures of one ad that are not on the site yet, one request each, and always comes to an end: each
// picture is confirmed by the site's reply or counted as failed (any other reply, a request that brought nothing, or
// no reply within the time limit). The site keeps an ad's pictures in the order they arrive and shows the first as the
// ad's cover, so they go in slot order, each after the reply to the one before; once the site leaves one without an
// answer, the rest of the round is not sent. Each picture's state in the list follows: taken by the send, then stored,
// or back to unsent so that a later round sends it again.
class PictureUploadBatch : public QObject {
  Q_OBJECT
 public:
  explicit PictureUploadBatch(QObject* parent = nullptr);
  ~PictureUploadBatch() override;

  // Sends every unsent picture of the list to the ad. extra: members every picture's body carries besides "image"
  // and "post".
  void start(int adId, std::shared_ptr<PictureList> pictures, const Json& extra = Json::object());

  bool isRunning() const;

  // How long one upload may take before it counts as failed; for a batch started from now on.
  static void setTimeLimitMs(int ms) { timeLimitMs_ = ms; }
  static constexpr int kTimeLimitMs = 90000;

  // Whether a reply confirms a stored picture: a JSON object whose "error" reads 1.
  static bool isStored(const QString& reply);

 signals:
  // Every picture of the round has its outcome; failed is the number not stored.
  void finished(int failed);

 private:
  struct Upload;
  enum class Outcome { Answered, NoAnswer, TimedOut };
  // Sends the first picture still waiting, or ends the round.
  void sendNext();
  void settle(Upload& upload, bool stored, Outcome outcome);

  int adId_ = 0;
  Json extra_;
  std::shared_ptr<PictureList> pictures_;
  std::vector<std::unique_ptr<Upload>> uploads_;
  int roundLimitMs_ = kTimeLimitMs;
  static inline int timeLimitMs_ = kTimeLimitMs;
};
