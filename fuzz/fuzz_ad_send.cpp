// The replies of an ad's send from either ad form: the guest's registration, the ad, and each picture's upload, as
// the send reads them from the first request to its end, with the form open or left.
//
// Input: a line of flags, then "--" lines between the registration reply, the ad reply and the upload replies (one a
// line, used in turn). Flags: c the form of the site's fields (else the fixed one), e an edit, v featured, g a guest,
// f the form stays open, l the user leaves it when pictures fail, a digit the number of pictures (modulo 4). An empty
// reply is a transfer that broke off.
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <atomic>

#include "FakeSite.h"
#include "FuzzHome.h"
#include "core/UserRecord.h"
#include "net/LinkMaker.h"
#include "net/ParseData.h"
#include "platform/NavigationController.h"
#include "post/AdSend.h"
#include "post/PictureList.h"

namespace {

struct Flags {
  bool custom, edit, featured, guest, formOpen, leaves;
  int pictures;
};

Flags flagsOf(const QString& line) {
  const auto has = [&](char c) { return line.contains(QLatin1Char(c)); };
  int pictures = 0;
  for (const QChar c : line)
    if (c.isDigit()) {
      pictures = c.digitValue() % 4;
      break;
    }
  return {has('c'), has('e'), has('v'), has('g'), has('f'), has('l'), pictures};
}

AdSend::Ad adOf(const Flags& flags) {
  const LinkMaker lm;
  AdSend::Ad ad;
  ad.in = {{"user", 5}, {"title", "میز"}};
  if (flags.custom) {
    ad.url = flags.edit ? lm.getEditADS_CF() : lm.getNewADS_CF();
    ad.pictureExtra = {{"img_id", ""}};
    ad.next = AdSend::Next::GatewayChoice;
  } else {
    ad.url = flags.edit ? lm.getEditADS() : lm.getNewADS();
    ad.idKey = "data";
    ad.next = flags.featured ? AdSend::Next::FeaturedPayment : AdSend::Next::Review;
  }
  if (flags.edit) {
    ad.edited = {{"ID", 5}, {"post_title", "میز"}};
    ad.next = AdSend::Next::Review;
  }
  if (flags.guest) ad.guestEmail = QStringLiteral("guest@example.ir");
  return ad;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  startFuzzApp(argc, argv);
  fuzzSite();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList parts = fuzzParts(data, size, 4);
  const Flags flags = flagsOf(parts[0]);
  FakeSite& site = fuzzSite();
  site.reply("tarvex_register_without_password", fuzzReply(parts[1]));
  for (const char* key : {"tarvex_send_ads", "tarvex_edit_ads", "tarvex_send_ads_cf", "tarvex_edit_ads_cf"})
    site.reply(key, fuzzReply(parts[2]));
  const QStringList uploads = parts[3].split(QLatin1Char('\n'));
  auto uploaded = std::make_shared<std::atomic<int>>(0);
  site.handle("tarvex_img",
              [uploads, uploaded](const FakeRequest&) { return fuzzReply(uploads[(*uploaded)++ % uploads.size()]); });

  UserRecord::store({{"id", 5}, {"username", "sara"}, {"pass", "sara-pass"}});
  UserRecord::setHasLogin(!flags.guest);

  // The form over the screen it was opened from, in a navigation stack while it is open.
  auto* nav = new NavigationController(new ViewController());
  QPointer<ViewController> form = new ViewController();
  if (flags.formOpen) nav->pushViewController(form, false);

  auto pictures = std::make_shared<PictureList>();
  for (int n = 0; n < flags.pictures; ++n) pictures->add(QStringLiteral("/9j/4AAQSkZJRg=="));
  const AdSend::Ad ad = adOf(flags);
  const char* idKey = ad.idKey;
  QPointer<AdSend> send = AdSend::start(form, pictures, ad);
  QEventLoop loop;
  QObject::connect(send, &QObject::destroyed, &loop, &QEventLoop::quit);
  int failures = 0;
  // What the form offers when pictures fail: send them again once, then go on without them, or leave the form.
  QObject::connect(send, &AdSend::picturesFailed, send, [&] {
    QTimer::singleShot(0, [&] {
      if (!send) return;
      if (flags.leaves)
        nav->popViewController(false);
      else if (failures++ == 0)
        send->resend();
      else
        send->goOnWithout();
    });
  });
  QTimer::singleShot(20000, &loop, &QEventLoop::quit);
  loop.exec();
  fuzzCheck(!send, "a send always comes to an end");

  // Pictures go only to the ad the site named, and none when it named none.
  const int adId = json::number(ParseData().toDic(parts[2]), idKey);
  for (const FakeRequest& upload : site.requests("tarvex_img"))
    fuzzCheck(adId > 0 && json::number(upload.in, "post") == adId, "pictures go to the ad the site named");

  // The stack owns the form while it holds it.
  if (!flags.formOpen) delete form;
  delete nav;
  site.clearRequests();
  endFuzzInput();
  return 0;
}
