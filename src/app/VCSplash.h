#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "net/GetDataDelegate.h"
#include "platform/ViewController.h"

class BusyIndicator;
class GetData;
class ObjCollection;
class QLabel;

// The first screen. While it shows the splash picture of the previous start it fetches, one after the other on one
// client, the site's settings, the word list and the language list, stores each, sends the usage report, and then
// leaves for the main tab bar, or, on the first start of a site with several languages (or none shown), for the
// language chooser.
//
// A reply is stored only when it is the document asked for, so an error page never replaces what the previous start
// stored; the sequence goes on either way, except that a settings reply that is no settings document, while none is
// stored, counts as no reply. A request that brings no reply is asked again after a pause that grows with every
// failure in a row (2, 4, 8, then every 15 seconds), while the splash says that something went wrong; a failed try
// stores nothing.
class VCSplash : public ViewController, public GetDataDelegate {
  Q_OBJECT
 public:
  explicit VCSplash(QWidget* parent = nullptr);
  ~VCSplash() override;

  void loadView() override;
  void viewDidLoad() override;

  void onCompleteData(const QByteArray& data, const QString& str_data) override;
  void onError(int code) override;

  void updateWords();
  void updateLangList();
  void goNext();

  QLabel* img_splash = nullptr;
  QLabel* lbl_error = nullptr;
  BusyIndicator* loading = nullptr;

  // The pause before the next try after that many failures in a row (1 for the first failure).
  static int retryPauseMs(int failures);
  // Pauses for the tries in turn, the last repeated; empty restores the application's. For tests.
  static void setRetryPauses(std::vector<int> pausesMs);

 private:
  void goMain();
  // Stores a settings reply that is a settings document; false when the reply is none and none is stored either.
  bool takeSettings(const QByteArray& data, const QString& str_data);
  // Asks for the URL again after the pause for one more failure in a row, and says that something went wrong.
  void askAgain(const QString& url);
  // A usable reply ends the row of failures.
  void answered();

  std::shared_ptr<GetData> gd;
  QString mainSettingURL;
  QString dicWordsURL;
  QString dicLangsURL;
  std::shared_ptr<ObjCollection> usageReport;
  // Failures in a row; a usable reply ends the row.
  int failures_ = 0;
};
