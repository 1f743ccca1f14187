/*
 * Keeps one Upload per unsent picture and sends them one at a time: sendNext posts the first still
 * waiting with a timer beside it, and settle, reached by the reply or the timer, records the
 * outcome in the Upload and in the shared list, then calls sendNext again. When nothing is
 * waiting, finished carries the count not stored.
 */
#include "post/PictureUploadBatch.h"

#include <algorithm>

#include "net/LinkMaker.h"
#include "net/ParseData.h"
#include "net/RoutedRequests.h"
#include "platform/DelayedCall.h"
#include "post/PictureList.h"
#include "post/PostLog.h"

struct PictureUploadBatch::Upload {
  enum class State { Waiting, Sent, Stored, Failed };
  int id = 0;
  int index = 0;
  QString encoded;
  State state = State::Waiting;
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
  // Timers of an earlier round are cancelled before its Uploads, which they point to, are
  // destroyed.
  DelayedCall::cancelAll(this);
  uploads_.clear();
  adId_ = adId;
  extra_ = extra.is_object() ? extra : Json::object();
  // The time limit is read once per round, so setTimeLimitMs does not change a round under way.
  roundLimitMs_ = timeLimitMs_;
  pictures_ = std::move(pictures);
  // The whole round is the send's from now on: a picture waiting its turn can no more be removed than one on its way.
  for (const PictureList::Picture& picture : pictures_->unsent()) {
    auto upload = std::make_unique<Upload>();
    upload->id = picture.id;
    // Counts from 1 within the round and only names the picture in the log.
    upload->index = int(uploads_.size()) + 1;
    upload->encoded = picture.encoded;
    uploads_.push_back(std::move(upload));
    pictures_->setState(picture.id, PictureList::State::Sending);
  }
  // With no unsent picture this emits finished(0) right away, before start returns.
  sendNext();
}

void PictureUploadBatch::sendNext() {
  auto next =
      std::find_if(uploads_.begin(), uploads_.end(), [](const auto& u) { return u->state == Upload::State::Waiting; });
  if (next == uploads_.end()) {
    int failed = 0;
    for (const auto& u : uploads_)
      if (u->state == Upload::State::Failed) ++failed;
    emit finished(failed);
    return;
  }
  Upload* u = next->get();
  u->state = Upload::State::Sent;
  Json in = extra_;
  in["image"] = ss(u->encoded);
  in["post"] = adId_;
  u->request.post(LinkMaker().getNewADS_PIC(), LinkMaker::body(in), [this, u](const QByteArray&, const QString& reply) {
    // A null reply means the request brought nothing; any other reply that isStored rejects is a
    // refusal.
    settle(*u, isStored(reply), reply.isNull() ? Outcome::NoAnswer : Outcome::Answered);
  });
  u->limit = DelayedCall::after(this, roundLimitMs_, [this, u] { settle(*u, false, Outcome::TimedOut); });
}

bool PictureUploadBatch::isRunning() const {
  for (const auto& upload : uploads_)
    if (upload->state == Upload::State::Waiting || upload->state == Upload::State::Sent) return true;
  return false;
}

void PictureUploadBatch::settle(Upload& upload, bool stored, Outcome outcome) {
  // Only the first of reply and timer counts; the other finds the Upload settled and returns.
  if (upload.state != Upload::State::Sent) return;
  // A reply after the time limit is not waited for.
  upload.request.drop();
  if (upload.limit) upload.limit->cancel();
  upload.state = stored ? Upload::State::Stored : Upload::State::Failed;
  pictures_->setState(upload.id, stored ? PictureList::State::Stored : PictureList::State::Unsent);
  int notStored = 0;
  for (const auto& u : uploads_)
    if (u->state != Upload::State::Stored) ++notStored;
  if (stored) {
    qCInfo(lcPost, "Pic sent %d pic reamin", notStored);
    if (notStored == 0) qCInfo(lcPost, "All pics sent !");
  } else {
    // Ordered as Outcome, which indexes it.
    static const char* const kWhy[] = {"refused", "no reply", "timed out"};
    qCWarning(lcPost).noquote() << "Picture" << upload.index << "of ad" << adId_ << "not stored:" << kWhy[int(outcome)];
  }
  // A refusal the site answered still lets the next picture go.
  if (!stored && outcome != Outcome::Answered) {
    // A site that did not answer one picture would keep each of the others waiting as long: they wait for the next
    // round instead.
    for (const auto& u : uploads_) {
      if (u->state != Upload::State::Waiting) continue;
      u->state = Upload::State::Failed;
      pictures_->setState(u->id, PictureList::State::Unsent);
    }
  }
  // Also ends the round when the pictures just failed were the last ones waiting.
  sendNext();
}
