#include "post/PictureUploadBatch.h"

#include "net/LinkMaker.h"
#include "net/ParseData.h"
#include "net/RoutedRequests.h"
#include "platform/DelayedCall.h"
#include "post/PictureList.h"
#include "post/PostLog.h"

struct PictureUploadBatch::Upload {
  enum class State { Pending, Stored, Failed };
  int id = 0;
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

void PictureUploadBatch::start(int adId, std::shared_ptr<PictureList> pictures, const Json& extra) {
  DelayedCall::cancelAll(this);
  uploads_.clear();
  adId_ = adId;
  pictures_ = std::move(pictures);
  const QList<PictureList::Picture> unsent = pictures_->unsent();
  if (unsent.isEmpty()) {
    emit finished(0);
    return;
  }
  const QString url = LinkMaker().getNewADS_PIC();
  for (const PictureList::Picture& picture : unsent) {
    auto upload = std::make_unique<Upload>();
    upload->id = picture.id;
    upload->index = int(uploads_.size()) + 1;
    Upload* u = upload.get();
    uploads_.push_back(std::move(upload));
    pictures_->setState(picture.id, PictureList::State::Sending);
    Json in = extra.is_object() ? extra : Json::object();
    in["image"] = ss(picture.encoded);
    in["post"] = adId_;
    u->request.post(url, LinkMaker::body(in), [this, u](const QByteArray&, const QString& reply) {
      settle(*u, isStored(reply), reply.isNull() ? QStringLiteral("no reply") : QStringLiteral("refused"));
    });
    u->limit = DelayedCall::after(this, timeLimitMs_, [this, u] { settle(*u, false, QStringLiteral("timed out")); });
  }
}

bool PictureUploadBatch::isRunning() const {
  for (const auto& upload : uploads_)
    if (upload->state == Upload::State::Pending) return true;
  return false;
}

void PictureUploadBatch::settle(Upload& upload, bool stored, const QString& why) {
  if (upload.state != Upload::State::Pending) return;
  // A reply after the time limit is not waited for.
  upload.request.drop();
  if (upload.limit) upload.limit->cancel();
  upload.state = stored ? Upload::State::Stored : Upload::State::Failed;
  pictures_->setState(upload.id, stored ? PictureList::State::Stored : PictureList::State::Unsent);
  int notStored = 0, failed = 0;
  for (const auto& u : uploads_) {
    if (u->state != Upload::State::Stored) ++notStored;
    if (u->state == Upload::State::Failed) ++failed;
  }
  if (stored) {
    qCInfo(lcPost, "Pic sent %d pic reamin", notStored);
    if (notStored == 0) qCInfo(lcPost, "All pics sent !");
  } else {
    qCWarning(lcPost).noquote() << "Picture" << upload.index << "of ad" << adId_ << "not stored:" << why;
  }
  if (isRunning()) return;
  emit finished(failed);
}
