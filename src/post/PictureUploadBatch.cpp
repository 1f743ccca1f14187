#include "post/PictureUploadBatch.h"

#include "net/LinkMaker.h"
#include "net/ParseData.h"
#include "net/RoutedRequests.h"
#include "platform/DelayedCall.h"
#include "post/PostLog.h"

struct PictureUploadBatch::Upload {
  enum class State { Pending, Stored, Failed };
  QString picture;
  int index = 0;
  State state = State::Pending;
  RoutedRequests request;
  QPointer<DelayedCall> limit;
};

PictureUploadBatch::PictureUploadBatch(QObject* parent) : QObject(parent) {}

PictureUploadBatch::~PictureUploadBatch() = default;

bool PictureUploadBatch::isStored(const QString& reply) {
  const Json doc = ParseData().toDic(reply);
  return doc.is_object() && json::number(doc, "error") == 1;
}

void PictureUploadBatch::start(int adId, const QStringList& pictures, const Json& extra) {
  DelayedCall::cancelAll(this);
  uploads_.clear();
  adId_ = adId;
  extra_ = extra.is_object() ? extra : Json::object();
  for (const QString& picture : pictures) {
    auto upload = std::make_unique<Upload>();
    upload->picture = picture;
    upload->index = int(uploads_.size()) + 1;
    uploads_.push_back(std::move(upload));
  }
  if (uploads_.empty()) {
    emit finished(0);
    return;
  }
  for (auto& upload : uploads_) send(*upload);
}

void PictureUploadBatch::resendFailed() {
  std::vector<Upload*> again;
  for (auto& upload : uploads_)
    if (upload->state == Upload::State::Failed) again.push_back(upload.get());
  if (again.empty()) {
    emit finished(0);
    return;
  }
  for (Upload* upload : again) send(*upload);
}

bool PictureUploadBatch::isRunning() const {
  for (const auto& upload : uploads_)
    if (upload->state == Upload::State::Pending) return true;
  return false;
}

QStringList PictureUploadBatch::failedPictures() const {
  QStringList failed;
  for (const auto& upload : uploads_)
    if (upload->state == Upload::State::Failed) failed.append(upload->picture);
  return failed;
}

void PictureUploadBatch::send(Upload& upload) {
  upload.state = Upload::State::Pending;
  Json in = extra_;
  in["image"] = ss(upload.picture);
  in["post"] = adId_;
  Upload* u = &upload;
  upload.request.drop();
  upload.request.post(
      LinkMaker().getNewADS_PIC(), LinkMaker::body(in), [this, u](const QByteArray&, const QString& reply) {
        settle(*u, isStored(reply), reply.isNull() ? QStringLiteral("no reply") : QStringLiteral("refused"));
      });
  if (upload.limit) upload.limit->cancel();
  upload.limit = DelayedCall::after(this, timeLimitMs_, [this, u] { settle(*u, false, QStringLiteral("timed out")); });
}

void PictureUploadBatch::settle(Upload& upload, bool stored, const QString& why) {
  if (upload.state != Upload::State::Pending) return;
  // A reply after the time limit is not waited for.
  upload.request.drop();
  if (upload.limit) upload.limit->cancel();
  upload.state = stored ? Upload::State::Stored : Upload::State::Failed;
  if (stored)
    qCDebug(lcPost).noquote() << "Picture" << upload.index << "of ad" << adId_ << "stored";
  else
    qCWarning(lcPost).noquote() << "Picture" << upload.index << "of ad" << adId_ << "not stored:" << why;
  if (isRunning()) return;
  emit finished(int(failedPictures().size()));
}
