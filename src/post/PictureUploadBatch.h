#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/Json.h"

class DelayedCall;

// Uploads the pictures of one ad, one request each, all started together, and always comes to an end: each
// picture is confirmed by the site's reply or counted as failed (any other reply, a request that brought
// nothing, or no reply within the time limit). The failed pictures can then be sent again to the same ad.
class PictureUploadBatch : public QObject {
  Q_OBJECT
 public:
  explicit PictureUploadBatch(QObject* parent = nullptr);
  ~PictureUploadBatch() override;

  // pictures: Base64 JPEG texts. extra: members every picture's body carries besides "image" and "post".
  void start(int adId, const QStringList& pictures, const Json& extra = Json::object());
  // Sends the pictures that failed again, to the same ad.
  void resendFailed();

  bool isRunning() const;
  int adId() const { return adId_; }
  QStringList failedPictures() const;

  // How long one upload may take before it counts as failed.
  void setTimeLimitMs(int ms) { timeLimitMs_ = ms; }
  static constexpr int kTimeLimitMs = 90000;

  // Whether a reply confirms a stored picture: a JSON object whose "error" reads 1.
  static bool isStored(const QString& reply);

 signals:
  // Every picture of the round has its outcome; failed is the number not stored.
  void finished(int failed);

 private:
  struct Upload;
  void send(Upload& upload);
  void settle(Upload& upload, bool stored, const QString& why);

  int adId_ = 0;
  Json extra_;
  int timeLimitMs_ = kTimeLimitMs;
  std::vector<std::unique_ptr<Upload>> uploads_;
};
