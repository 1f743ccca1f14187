#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

// The pictures of one ad, uploaded together, each in a request of its own. Every upload ends, stored or failed: a
// reply whose JSON has an "error" of 1 is stored; any other reply, no reply, or none within the time limit is a
// failure. When the last one has ended, finished names the pictures on both sides.
class UploadBatch : public QObject {
  Q_OBJECT
 public:
  struct Picture {
    int key = 0;    // the caller's name for the picture
    QString image;  // Base64 of its JPEG bytes
  };

  explicit UploadBatch(QObject* parent = nullptr);
  ~UploadBatch() override;

  // Starts one upload per picture to the ad; an empty list finishes at once. A batch still under way is dropped.
  void start(int postId, const QList<Picture>& pictures);
  bool isRunning() const;

  // How long an upload may take before it counts as failed.
  int timeLimitMs = kTimeLimitMs;
  static constexpr int kTimeLimitMs = 60000;

 signals:
  void finished(const QList<int>& stored, const QList<int>& failed);

 private:
  class Upload;
  void ended(Upload* upload, bool stored);

  std::vector<std::unique_ptr<Upload>> uploads_;
  QList<int> stored_;
  QList<int> failed_;
};
