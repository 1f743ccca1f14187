#pragma once

#include <QString>

#include "net/GetDataDelegate.h"
#include "platform/Json.h"

// The usage report to the maker's statistics endpoint, sent once per start, and the install id that the
// endpoint hands out (kept under "install_id" in the user defaults). The reply goes to this object while it
// exists; the install id of a reply that comes after it was destroyed is kept all the same.
class ObjCollection : public GetDataDelegate {
 public:
  void setAV(int event);
  void onCompleteData(const QByteArray& data, const QString& str_data) override;
  void onError(int code) override;

  void saveInstallID(const QString& installId);
  // The stored install id, or "0" when none is stored.
  QString readInstallID() const;
  // The machine field of uname.
  QString getDeviceName() const;
  Json toDic(const QString& text) const;

 private:
  QString reportBody(int event) const;
};
