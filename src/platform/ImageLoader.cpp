/*
 * Serves pictures to labels. A memory-cache hit is set at once. Otherwise a Load, keyed by the
 * fully encoded URL, gathers waiting views and prefetch owners and tries the disk cache; failing
 * that, it joins waiting_ until startWaiting picks it by turn. start sends the request, and its
 * finished handler passes the bytes to decode, which decodes on the global thread pool. finish
 * then runs on the main thread, fills the disk and memory caches and sets the pixmap on each
 * waiter whose ticket still matches. detach, forget and dropIfUnwanted remove loads nobody wants.
 */
#include "platform/ImageLoader.h"

#include <QBuffer>
#include <QEvent>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageReader>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QPixmapCache>
#include <QPromise>
#include <QStandardPaths>
#include <QThreadPool>
#include <memory>

#include "platform/Files.h"
#include "platform/NetworkAccess.h"
#include "platform/PlatformLog.h"

namespace {
// Dynamic property names stored on each label: the ticket of its latest request, and the key of
// the load it waits on. The key is cleared once the picture is set or the view is detached.
const char* const kTicket = "tarvexImageTicket";
const char* const kKey = "tarvexImageKey";

QImage decodeBytes(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAutoTransform(true);
  // The size is read from the header before decoding, so an oversized picture is scaled down while
  // it decodes, e.g. 4096x3072 becomes 2048x1536. Auto-transform applies the stored orientation.
  const QSize size = reader.size();
  if (size.isValid() && std::max(size.width(), size.height()) > ImageLoader::kMaxSide)
    reader.setScaledSize(size.scaled(ImageLoader::kMaxSide, ImageLoader::kMaxSide, Qt::KeepAspectRatio));
  return reader.read();
}
}  // namespace

ImageLoader& ImageLoader::shared() {
  // Created on first use and never deleted, so the shared instance's destructor never runs.
  static ImageLoader* loader = new ImageLoader();
  return *loader;
}

ImageLoader::ImageLoader(const QString& cacheFolder, QObject* parent)
    : QObject(parent), network_(NetworkAccess::create(this)), disk_(new QNetworkDiskCache(this)) {
  QString folder = cacheFolder;
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/images";
  disk_->setCacheDirectory(folder);
  disk_->setMaximumCacheSize(kDiskBytes);
  // Cost is counted in bytes (finish charges width x height x 4), so the memory cache holds about
  // kMemoryBytes of pixmaps.
  memory_.setMaxCost(kMemoryBytes);
}

ImageLoader::~ImageLoader() {
  for (auto& load : loads_)
    if (load.reply) load.reply->abort();
}

QString ImageLoader::keyFor(const QUrl& url) { return url.toString(QUrl::FullyEncoded); }

QPixmap ImageLoader::namedImage(const QString& name) {
  if (name.isEmpty()) return {};
  QPixmap pixmap;
  // Tries the name as given, then with .png, checking QPixmapCache before the file. A name that
  // has its own suffix stops after the first try, so "logo.jpg" never tries "logo.jpg.png".
  for (const QString& file : {name, name + QStringLiteral(".png")}) {
    const QString path = Files::resource(file);
    if (QPixmapCache::find(path, &pixmap)) return pixmap;
    if (pixmap.load(path)) {
      QPixmapCache::insert(path, pixmap);
      return pixmap;
    }
    if (!QFileInfo(name).suffix().isEmpty()) break;
  }
  return {};
}

bool ImageLoader::isValidTarget(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.host().isEmpty() && (scheme == "http" || scheme == "https");
}

void ImageLoader::setImage(QLabel* view, const QString& url, const QString& placeholder) {
  if (!view) return;
  // Detaching first removes the view from any earlier load, so that load stops if this view was
  // its only reason.
  detach(view);
  // A fresh ticket stamped on the view makes finish skip this view for any earlier load that still
  // completes.
  const quint64 ticket = ++tickets_;
  view->setProperty(kTicket, ticket);
  // The placeholder shows even for an invalid URL, which then returns with nothing more.
  view->setPixmap(namedImage(placeholder));

  const QUrl target(url, QUrl::StrictMode);
  if (!isValidTarget(target)) return;
  const QString key = keyFor(target);
  // A memory hit sets the picture synchronously and leaves kKey unset, since no load waits.
  if (const QPixmap* cached = memory_.object(key)) {
    view->setPixmap(*cached);
    emit imageSet(view, url);
    return;
  }
  view->setProperty(kKey, key);
  // The filter is installed only the first time this loader watches the view, so its Show events
  // are not seen twice.
  if (watch(view)) view->installEventFilter(this);
  // A known load (queued, transferring or decoding) just gains this waiter; only a new one tries
  // the disk or is queued.
  const bool known = loads_.contains(key);
  Load& load = loads_[key];
  load.url = target;
  load.waiters.append(Waiter{view, ticket});
  // A picture on disk takes no transfer: it shows without waiting for one.
  if (!known && !startFromDisk(key)) waiting_.append(key);
  startWaiting();
}

void ImageLoader::cancel(QLabel* view) {
  if (!view) return;
  detach(view);
  // Only the ticket changes. The pixmap already shown stays, and a load still decoding will skip
  // this view.
  view->setProperty(kTicket, ++tickets_);
}

void ImageLoader::detach(QLabel* view) {
  const QString key = view->property(kKey).toString();
  if (key.isEmpty()) return;
  view->setProperty(kKey, QVariant());
  auto it = loads_.find(key);
  if (it == loads_.end()) return;
  // Waiters whose view guard is already null are dropped along with this view.
  it->waiters.removeIf([view](const Waiter& w) { return !w.view || w.view == view; });
  dropIfUnwanted(key);
}

void ImageLoader::dropIfUnwanted(const QString& key) {
  auto it = loads_.find(key);
  // A load that is still wanted stays. So does one that is neither transferring nor queued: it is
  // decoding, and it is left to fill the caches.
  if (it == loads_.end() || turnOf(*it) != Turn::Nobody) return;
  if (it->reply) {
    // The reply is held in a guard and the entry erased before abort, so the finished handler
    // finds no matching load and treats it as cancelled.
    QPointer<QNetworkReply> reply = it->reply;
    loads_.erase(it);
    reply->abort();
  } else if (waiting_.removeOne(key)) {
    loads_.erase(it);
  }
}

bool ImageLoader::watch(QObject* object) {
  // Connecting destroyed only once per object keeps forget from running twice for it.
  if (watched_.contains(object)) return false;
  watched_.insert(object);
  connect(object, &QObject::destroyed, this, &ImageLoader::forget);
  return true;
}

bool ImageLoader::eventFilter(QObject* watched, QEvent* event) {
  // Only views still waiting (kKey set) matter. startWaiting is queued, so it runs after this
  // event is handled rather than inside the filter.
  if (event->type() == QEvent::Show && watched->property(kKey).isValid())
    QMetaObject::invokeMethod(this, &ImageLoader::startWaiting, Qt::QueuedConnection);
  return QObject::eventFilter(watched, event);
}

void ImageLoader::forget(QObject* gone) {
  watched_.remove(gone);
  // The guards may or may not be cleared yet while the object is destroyed.
  const auto isGone = [gone](const QObject* o) { return !o || o == gone; };
  QStringList touched;
  for (auto it = loads_.begin(); it != loads_.end(); ++it) {
    // Comparing counts before and after shows which loads lost someone, so only those go through
    // dropIfUnwanted.
    const qsizetype before = it->waiters.size() + it->owners.size();
    it->waiters.removeIf([&](const Waiter& w) { return isGone(w.view.data()); });
    it->owners.removeIf([&](const QPointer<QObject>& o) { return isGone(o.data()); });
    if (it->waiters.size() + it->owners.size() != before) touched.append(it.key());
  }
  for (const QString& key : touched) dropIfUnwanted(key);
  startWaiting();
}

void ImageLoader::prefetch(const QStringList& urls, QObject* owner) {
  QSet<QString> keys;
  for (const QString& url : urls) {
    const QUrl target(url, QUrl::StrictMode);
    if (!isValidTarget(target)) continue;
    const QString key = keyFor(target);
    keys.insert(key);
    // A picture already in memory needs no load, but its key still counts as wanted in the
    // replacing step below.
    if (memory_.contains(key)) continue;
    const bool known = loads_.contains(key);
    Load& load = loads_[key];
    load.url = target;
    // Without an owner the load is kept until done; with one, it lasts while that owner lives,
    // because forget removes it.
    if (!owner)
      load.kept = true;
    else if (!load.owners.contains(owner))
      load.owners.append(owner);
    if (!known) waiting_.append(key);
  }
  if (owner) {
    watch(owner);
    // What the owner asked for before and no longer wants, unless under way.
    const QStringList queued = waiting_;
    // Iterates a copy because dropIfUnwanted removes keys from waiting_. Only queued loads are
    // considered, so one already transferring or decoding keeps this owner.
    for (const QString& key : queued) {
      if (keys.contains(key)) continue;
      auto it = loads_.find(key);
      // Zero removed means this owner never asked for the load; other owners or waiters may still
      // keep it in dropIfUnwanted.
      if (it == loads_.end() || !it->owners.removeAll(owner)) continue;
      dropIfUnwanted(key);
    }
  }
  startWaiting();
}

bool ImageLoader::isInMemory(const QString& url) const { return memory_.contains(keyFor(QUrl(url, QUrl::StrictMode))); }

void ImageLoader::clearMemory() { memory_.clear(); }

ImageLoader::Turn ImageLoader::turnOf(const Load& load) {
  // A load's rank is its best claim: a visible waiter gives OnScreen at once, a live waiter gives
  // ForAView, and a live owner or kept gives Prefetch. The enum order is the priority, lowest
  // first.
  Turn turn = load.kept ? Turn::Prefetch : Turn::Nobody;
  for (const QPointer<QObject>& owner : load.owners)
    if (owner) turn = Turn::Prefetch;
  for (const Waiter& w : load.waiters) {
    if (!w.view) continue;
    if (w.view->isVisible()) return Turn::OnScreen;
    turn = Turn::ForAView;
  }
  return turn;
}

QString ImageLoader::takeNextInTurn(bool onScreenOnly) {
  qsizetype first = -1;
  Turn firstTurn = Turn::Nobody;
  // One pass removes unwanted loads and finds the first load of the best turn. Ties keep the
  // earliest asked, and an OnScreen load ends the search.
  for (qsizetype i = 0; i < waiting_.size();) {
    const auto it = loads_.constFind(waiting_[i]);
    const Turn turn = it == loads_.constEnd() ? Turn::Nobody : turnOf(*it);
    if (turn == Turn::Nobody) {
      // Its views and owners were destroyed while it waited.
      loads_.remove(waiting_[i]);
      waiting_.removeAt(i);
      continue;
    }
    if (turn < firstTurn) {
      first = i;
      firstTurn = turn;
      if (turn == Turn::OnScreen) break;
    }
    ++i;
  }
  // With onScreenOnly set, a best turn other than OnScreen leaves everything queued and returns
  // empty.
  if (first < 0 || (onScreenOnly && firstTurn != Turn::OnScreen)) return {};
  return waiting_.takeAt(first);
}

void ImageLoader::startWaiting() {
  while (transfers_ < kMaxTransfers) {
    // Once backgroundTransfers_ reaches 4 - 1 = 3, the last free transfer only goes to a load for
    // a view on screen.
    const QString key = takeNextInTurn(backgroundTransfers_ >= kMaxTransfers - kKeptForScreen);
    if (key.isEmpty()) return;
    start(key);
  }
}

bool ImageLoader::startFromDisk(const QString& key) {
  // The device from data belongs to the caller, hence the unique_ptr. Decoding from disk never
  // counts as a transfer.
  std::unique_ptr<QIODevice> stored{disk_->data(loads_[key].url)};
  if (!stored) return false;
  decode(key, stored->readAll(), false);
  return true;
}

void ImageLoader::start(const QString& key) {
  // Prefetches are queued without a disk check, so the disk is tried here before any transfer.
  if (startFromDisk(key)) return;
  Load& load = loads_[key];
  // Fixed when the transfer starts and captured, so the finished handler releases exactly what was
  // counted.
  const bool background = turnOf(load) != Turn::OnScreen;
  QNetworkRequest request = NetworkAccess::request(load.url, kTimeoutMs);
  // AlwaysNetwork: the disk cache was already tried just above.
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  QNetworkReply* reply = network_->get(request);
  NetworkAccess::limitSize(reply, kMaxBytes);
  ++transfers_;
  if (background) ++backgroundTransfers_;
  load.reply = reply;
  connect(reply, &QNetworkReply::finished, this, [this, key, reply, background] {
    reply->deleteLater();
    --transfers_;
    if (background) --backgroundTransfers_;
    // The next one starts once the caller that stopped this transfer (a view given another picture) has queued its
    // own load, so that load can take the place.
    QMetaObject::invokeMethod(this, &ImageLoader::startWaiting, Qt::QueuedConnection);
    auto it = loads_.find(key);
    if (it == loads_.end() || it->reply != reply) return;  // cancelled
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // On a failure or a non-2xx status, the load is dropped and its waiters keep the placeholder.
    if (!NetworkAccess::answered(reply) || status < 200 || status >= 300) {
      qCInfo(lcPlatform).noquote() << "ImageLoader: no picture at" << it->url.toString() << status;
      loads_.erase(it);
      return;
    }
    // A null reply marks the load as decoding, so dropIfUnwanted leaves it alone.
    it->reply = nullptr;
    decode(key, reply->readAll(), true);
  });
}

void ImageLoader::decode(const QString& key, const QByteArray& bytes, bool fromNetwork) {
  // The promise is shared so the pool task and the watcher both keep it alive. The watcher signals
  // on this loader's thread, so finish runs there.
  auto promise = std::make_shared<QPromise<QImage>>();
  auto* watcher = new QFutureWatcher<QImage>(this);
  connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, key, bytes, fromNetwork] {
    watcher->deleteLater();
    // resultCount guards against a future that finished without a result, which reads as a null
    // image.
    const QImage image = watcher->future().resultCount() > 0 ? watcher->result() : QImage();
    finish(key, image, bytes, fromNetwork);
  });
  watcher->setFuture(promise->future());
  promise->start();
  QThreadPool::globalInstance()->start([promise, bytes] {
    promise->addResult(decodeBytes(bytes));
    promise->finish();
  });
}

void ImageLoader::finish(const QString& key, const QImage& image, const QByteArray& bytes, bool fromNetwork) {
  // Taking the load out means a later setImage for this key starts a new load; after success it
  // finds memory instead.
  const Load load = loads_.take(key);
  if (image.isNull()) {
    qCInfo(lcPlatform).noquote() << "ImageLoader: not a picture:" << key;
    // A disk entry that does not decode is removed, so the next load fetches it from the network.
    if (!fromNetwork) disk_->remove(load.url);
    return;
  }
  // The received bytes are stored as they came. The URL check skips a key that was no longer in
  // loads_, where take returned an empty Load.
  if (fromNetwork && load.url.isValid()) {
    QNetworkCacheMetaData meta;
    meta.setUrl(load.url);
    meta.setSaveToDisk(true);
    if (QIODevice* device = disk_->prepare(meta)) {
      device->write(bytes);
      disk_->insert(device);
    }
  }
  auto* pixmap = new QPixmap(QPixmap::fromImage(image));
  // Four bytes per pixel, so 2048x1536 costs 12,582,912. The minimum of 1 keeps an empty pixmap
  // counted. shown is copied first because insert owns the pixmap and may delete it.
  const qint64 cost = qint64(pixmap->width()) * pixmap->height() * 4;
  const QPixmap shown = *pixmap;
  memory_.insert(key, pixmap, std::max<qint64>(1, cost));
  for (const Waiter& w : load.waiters) {
    // Only views whose ticket still matches get the picture; a view cancelled or given another URL
    // since is skipped.
    if (!w.view || w.view->property(kTicket).toULongLong() != w.ticket) continue;
    w.view->setProperty(kKey, QVariant());
    w.view->setPixmap(shown);
    emit imageSet(w.view, load.url.toString());
  }
}
