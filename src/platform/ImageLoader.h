#pragma once

#include <QCache>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QUrl>

class QLabel;
class QNetworkAccessManager;
class QNetworkDiskCache;
class QNetworkReply;

// Loads pictures of http and https URLs into image views. The placeholder shows at once and stays when
// the picture cannot be had; the latest load into a view wins. Pictures are kept in memory and on disk
// (both bounded) and decoded off the main thread. At most kMaxTransfers downloads run at once; the others
// wait their turn, those for views on screen first, then those for other views, then prefetches. One transfer is only
// ever for views on screen, so a picture shown never waits behind prefetches or hidden views of a host that does not
// answer. A load nobody wants any more (its views gone, its prefetch's owner gone) stops.
class ImageLoader : public QObject {
  Q_OBJECT
 public:
  static ImageLoader& shared();
  // cacheFolder: where the disk cache lives; empty for the application's cache folder.
  explicit ImageLoader(const QString& cacheFolder = {}, QObject* parent = nullptr);
  ~ImageLoader() override;

  // placeholder: the name of a bundled picture (namedImage); an unknown name shows nothing.
  void setImage(QLabel* view, const QString& url, const QString& placeholder);
  // Stops a view's load; its current picture stays.
  void cancel(QLabel* view);
  // Fetches pictures ahead of use into the caches. With an owner, the prefetch lasts as long as the owner and replaces
  // what that owner asked for before and is not under way yet; without one it lasts until done.
  void prefetch(const QStringList& urls, QObject* owner = nullptr);

  // A picture bundled with the application by name ("no-pic" finds "no-pic.png"); empty when there is none.
  static QPixmap namedImage(const QString& name);

  bool isInMemory(const QString& url) const;
  void clearMemory();

  static constexpr qint64 kMemoryBytes = 64LL << 20;
  static constexpr qint64 kDiskBytes = 100LL << 20;
  // Larger pictures are scaled down to this side while decoding.
  static constexpr int kMaxSide = 2048;
  static constexpr int kTimeoutMs = 60000;
  // A longer download is dropped and the placeholder stays.
  static constexpr qint64 kMaxBytes = 32LL << 20;
  static constexpr int kMaxTransfers = 4;
  // Of them, kept for pictures on screen.
  static constexpr int kKeptForScreen = 1;

 signals:
  // A picture (not a placeholder) was set on a view.
  void imageSet(QLabel* view, const QString& url);

 protected:
  // A view that comes on screen while its picture waits gets its turn at once.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Waiter {
    QPointer<QLabel> view;
    quint64 ticket;
  };
  struct Load {
    QUrl url;
    QPointer<QNetworkReply> reply;
    QList<Waiter> waiters;
    // Those who asked for it ahead of use.
    QList<QPointer<QObject>> owners;
    // Asked for ahead of use by nobody in particular: kept until done.
    bool kept = false;
  };
  // Whose turn comes first among the loads waiting for a transfer.
  enum class Turn { OnScreen, ForAView, Prefetch, Nobody };

  static QString keyFor(const QUrl& url);
  // Starts waiting loads, by turn, while transfers are free.
  void startWaiting();
  // Takes the waiting load whose turn is first out of the queue (dropping those nobody wants any more); empty when
  // none waits, or when only loads for views on screen may start and none waits.
  QString takeNextInTurn(bool onScreenOnly);
  static Turn turnOf(const Load& load);
  static bool isValidTarget(const QUrl& url);
  void start(const QString& key);
  // Stops the load, or keeps it from starting, when nobody wants it any more (one being decoded just fills the cache).
  void dropIfUnwanted(const QString& key);
  // Hears when a view or an owner is destroyed, once per object; answers whether it is new.
  bool watch(QObject* object);
  void forget(QObject* gone);
  // Decodes the key's picture from the disk cache; false when it is not there.
  bool startFromDisk(const QString& key);
  void decode(const QString& key, const QByteArray& bytes, bool fromNetwork);
  void finish(const QString& key, const QImage& image, const QByteArray& bytes, bool fromNetwork);
  void detach(QLabel* view);

  QNetworkAccessManager* network_;
  QNetworkDiskCache* disk_;
  QCache<QString, QPixmap> memory_;
  QHash<QString, Load> loads_;
  // Loads not started yet, in the order they were asked for.
  QList<QString> waiting_;
  int transfers_ = 0;
  // Transfers started for anything else than a view on screen.
  int backgroundTransfers_ = 0;
  QSet<QObject*> watched_;
  quint64 tickets_ = 0;
};
