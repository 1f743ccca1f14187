/*
 * Sends every picture of a post at once, one GetData client each, and reports the keys stored and
 * the keys failed in one finished signal after the last upload has ended; each Upload ends once,
 * by a reply or by its timer.
 */
#include "post/UploadBatch.h"

#include <QPointer>

#include "net/GetData.h"
#include "net/LinkMaker.h"
#include "platform/DelayedCall.h"
#include "post/PostLog.h"

// One picture's request; it answers the batch once, whichever comes first: the reply or the time limit.
class UploadBatch::Upload : public GetDataDelegate {
 public:
  Upload(UploadBatch* batch, int key) : batch_(batch), key_(key) {}

  void send(const QString& url, const QString& parms, int timeLimitMs) {
    client_ = GetData::create();
    client_->setGdata_delegate(this);
    client_->getByPost(url, parms);
    // The timer is made on the batch, which start clears with cancelAll before destroying the
    // Uploads it points to.
    limit_ = DelayedCall::after(batch_, timeLimitMs, [this] {
      qCWarning(lcPost) << "Picture upload timed out";
      end(false);
    });
  }

  void onCompleteData(const QByteArray& data, const QString& str_data) override {
    (void)data;
    const Json reply = json::parse(ss(str_data));
    // Stored only when the reply parses to an object whose error is 1; any other text counts as
    // failed.
    end(reply.is_object() && json::number(reply, "error") == 1);
  }

  int key() const { return key_; }
  bool done() const { return done_; }

 private:
  void end(bool stored) {
    if (done_) return;
    done_ = true;
    if (limit_) limit_->cancel();
    // A reply after the time limit reaches nobody.
    if (client_) client_->setGdata_delegate(nullptr);
    batch_->ended(this, stored);
  }

  UploadBatch* batch_;
  int key_;
  bool done_ = false;
  std::shared_ptr<GetData> client_;
  QPointer<DelayedCall> limit_;
};

UploadBatch::UploadBatch(QObject* parent) : QObject(parent) {}

UploadBatch::~UploadBatch() = default;

void UploadBatch::start(int postId, const QList<Picture>& pictures) {
  DelayedCall::cancelAll(this);
  uploads_.clear();
  stored_.clear();
  failed_.clear();
  // Even with nothing to send the answer comes from the event loop, as it does for a real batch.
  if (pictures.isEmpty()) {
    QMetaObject::invokeMethod(
        this, [this] { emit finished({}, {}); }, Qt::QueuedConnection);
    return;
  }
  const QString url = LinkMaker().getNewADS_PIC();
  for (const Picture& picture : pictures) uploads_.push_back(std::make_unique<Upload>(this, picture.key));
  // All requests go out together, each with its own timer.
  for (size_t i = 0; i < uploads_.size(); ++i) {
    const Json in = {{"image", ss(pictures[int(i)].image)}, {"post", postId}, {"img_id", ""}};
    uploads_[i]->send(url, LinkMaker::body(in), timeLimitMs);
  }
}

bool UploadBatch::isRunning() const {
  for (const auto& upload : uploads_)
    if (!upload->done()) return true;
  return false;
}

void UploadBatch::ended(Upload* upload, bool stored) {
  (stored ? stored_ : failed_).append(upload->key());
  qCInfo(lcPost) << "Pic sent" << (uploads_.size() - stored_.size() - failed_.size()) << "pic reamin";
  if (isRunning()) return;
  if (failed_.isEmpty()) qCInfo(lcPost) << "All pics sent !";
  // Told from the event loop: the receiver may start the next batch, which drops the upload answering now.
  QMetaObject::invokeMethod(
      this, [this, stored = stored_, failed = failed_] { emit finished(stored, failed); }, Qt::QueuedConnection);
}
