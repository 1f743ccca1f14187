#include "core/ObjCollection.h"

#include <QUrl>

#include "net/GetData.h"
#include "net/ParseData.h"
#include "platform/Config.h"
#include "platform/SystemFacts.h"
#include "platform/UserDefaults.h"

namespace {
const QString kInstallIdKey = QStringLiteral("install_id");

// Ordinary values (letters, digits, "-", ".", "_", "~") go in unchanged; any other character is escaped,
// so the endpoint decodes the same value and no value can add or change another field.
QString field(const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }

// Takes the endpoint's reply to one report: to the reporter while it exists, else handled the same way on
// its behalf, so the install id is kept even when the sender is gone (the splash hands over to the main
// screen without waiting for the statistics host). Every POST gets one reply, so it always deletes itself.
class ReportReply final : public GetDataDelegate {
 public:
  explicit ReportReply(ObjCollection* reporter) : reporter_(reporter), alive_(reporter->delegateGuard()) {}
  void onCompleteData(const QByteArray& data, const QString& str_data) override {
    if (!alive_.expired())
      reporter_->onCompleteData(data, str_data);
    else
      ObjCollection().onCompleteData(data, str_data);
    delete this;
  }
  void onError(int code) override {
    if (!alive_.expired()) reporter_->onError(code);
    delete this;
  }

 private:
  ObjCollection* reporter_;
  std::weak_ptr<GetDataDelegate*> alive_;
};
}  // namespace

QString ObjCollection::reportBody(int event) const {
  return QStringLiteral("pkg_name=") + field(Config::bundleIdentifier()) + QStringLiteral("&time=0") +
         QStringLiteral("&device=") + field(getDeviceName()) + QStringLiteral("&os=2") + QStringLiteral("&osver=") +
         field(SystemFacts::osVersion()) + QStringLiteral("&install_id=") + field(readInstallID()) +
         QStringLiteral("&appver=") + field(Config::bundleVersion()) + QStringLiteral("&event=") +
         QString::number(event);
}

void ObjCollection::setAV(int event) {
  auto client = GetData::create();
  client->setGdata_delegate(new ReportReply(this));
  client->getByPost(Config::statsUrl(), reportBody(event));
}

void ObjCollection::onCompleteData(const QByteArray& data, const QString& str_data) {
  (void)data;
  const Json reply = toDic(str_data);
  const Json* av = reply.is_object() ? json::object(reply, "av") : nullptr;
  const QString installId = av ? json::text(*av, "install_id") : QString();
  // A reply without an id (or with an empty one) keeps the stored id.
  if (installId.isEmpty() || installId == readInstallID()) return;
  saveInstallID(installId);
}

void ObjCollection::onError(int code) { (void)code; }

void ObjCollection::saveInstallID(const QString& installId) {
  UserDefaults::standard().set(kInstallIdKey, ss(installId));
}

QString ObjCollection::readInstallID() const {
  const Json* v = UserDefaults::standard().find(kInstallIdKey);
  const QString id = json::text(v);
  return id.isEmpty() ? QStringLiteral("0") : id;
}

QString ObjCollection::getDeviceName() const { return SystemFacts::deviceName(); }

Json ObjCollection::toDic(const QString& text) const { return ParseData().toDic(text); }
