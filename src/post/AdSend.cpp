#include "post/AdSend.h"

#include <QTimer>
#include <QUrl>

#include "core/AppSetting.h"
#include "core/PrefSetting.h"
#include "core/SignIn.h"
#include "core/UserRecord.h"
#include "i18n/m_ml_Dic.h"
#include "net/GetData.h"
#include "net/LinkMaker.h"
#include "net/ParseData.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "platform/SystemLauncher.h"
#include "platform/Window.h"
#include "post/PictureList.h"
#include "post/PostLog.h"

namespace {

const QString kFailed = QStringLiteral("خطایی رخ داده است");
const QString kReview = QStringLiteral("آگهی شما ثبت و پس از بازبینی منتشر خواهد شد");
const QString kToBank = QStringLiteral("در حال هدایت به درگاه بانک");
const QString kPayAfterSignIn = QStringLiteral("آگهی شما ثبت شد؛ برای پرداخت آگهی ویژه با حساب کاربری خود وارد شوید");

}  // namespace

AdSend* AdSend::start(ViewController* form, std::shared_ptr<PictureList> pictures, Ad ad) {
  auto* send = new AdSend(form, std::move(pictures), std::move(ad));
  // Replies come later, on the main loop: the caller connects to the send before any signal.
  if (send->ad_.guestEmail.isEmpty())
    send->post();
  else
    send->registerGuest();
  return send;
}

AdSend::AdSend(ViewController* form, std::shared_ptr<PictureList> pictures, Ad ad)
    : QObject(Window::key()), form_(form), pictures_(std::move(pictures)), ad_(std::move(ad)) {
  // An edit is made from the screen under the form, which shows the ad.
  if (!ad_.edited.is_null() && form && form->navigationController()) {
    const QList<ViewController*> stack = form->navigationController()->viewControllers();
    const int below = int(stack.indexOf(form)) - 1;
    if (below >= 0) editedFrom_ = stack.at(below);
  }
  connect(&uploads_, &PictureUploadBatch::finished, this, [this](int failed) {
    // Out of the batch's reply handler first: the next round starts the batch again.
    QTimer::singleShot(0, this, [this, failed] { afterRound(failed); });
  });
  if (form) connect(form, &QObject::destroyed, this, &AdSend::onFormGone);
}

bool AdSend::formPresent() const { return form_ && form_->navigationController(); }

void AdSend::registerGuest() {
  state_ = State::Registering;
  const LinkMaker lm;
  requests_.post(lm.getRegisterWithoutPassURL(), lm.getRegisterWithoutPassParms(ad_.guestEmail),
                 [this](const QByteArray&, const QString& reply) { onRegistered(reply); });
}

void AdSend::onRegistered(const QString& reply) {
  const Json parsed = ParseData().toDic(reply);
  const Json* result = json::object(parsed, "result");
  const int status = result ? json::number(*result, "status") : 0;
  if (status == 1) {
    PrefSetting::showToast(QStringLiteral("حساب کاربری شما ایجاد و رمز عبور به ایمیل شما ارسال گردید"));
    const Json* user = json::object(*result, "user");
    const Json record = user ? *user : Json::object();
    SignIn::guest(record);
    // The new account's, also when its sign-in could not be kept and an earlier user's record is still stored.
    const int userId = json::number(record, "id");
    ad_.in["user"] = ss(QString::number(userId));
    emit registered(userId);
    post();
    return;
  }
  if (status == -1) {
    PrefSetting::showToast(QStringLiteral("ایمیل وارد شده قبلا ثبت شده است ٬ لطفا از قسمت پروفایل وارد شوید"));
  } else {
    // No reply, or one without a word of its own, still tells the user something went wrong.
    const QString msg = result ? json::text(*result, "msg") : QString();
    PrefSetting::showToast(msg.trimmed().isEmpty() ? kFailed : msg);
  }
  emit stopped();
  end();
}

void AdSend::post() {
  state_ = State::Posting;
  requests_.post(ad_.url, LinkMaker::body(ad_.in),
                 [this](const QByteArray&, const QString& reply) { onPosted(reply); });
}

void AdSend::onPosted(const QString& reply) {
  qCDebug(lcPost).noquote() << "relust=" + net::forLog(reply);
  const Json parsed = ParseData().toDic(reply);
  const int id = json::number(parsed, ad_.idKey);
  if (id <= 0) {
    // No ad on the site: nothing goes to ad 0, and the form keeps everything for another try.
    qCWarning(lcPost).noquote() << "Ad reply without an ad id:" << net::forLog(reply);
    PrefSetting::showToast(kFailed);
    emit stopped();
    end();
    return;
  }
  adId_ = id;
  orderId_ = json::number(parsed, "order_id");
  if (editedFrom_) editedFrom_->setProperty("AD", QVariant::fromValue(ad_.edited));
  emit adStored(adId_, orderId_);
  upload();
}

void AdSend::upload() {
  state_ = State::Uploading;
  uploads_.start(adId_, pictures_, ad_.pictureExtra);
}

void AdSend::afterRound(int failed) {
  if (state_ != State::Uploading) return;
  const int missing = int(pictures_->unsent().size());
  if (missing > 0 && failed == 0) {
    // Picked while the others were on their way: they go too.
    upload();
    return;
  }
  if (missing > 0) {
    if (formPresent()) {
      state_ = State::Waiting;
      askAboutMissing();
      return;
    }
    if (!retriedAlone_) {
      retriedAlone_ = true;
      upload();
      return;
    }
    PrefSetting::showToast(m_ml_Dic::translated(QStringLiteral("%@ تصویر ارسال نشد. آگهی بدون آن ثبت شد؛ با ویرایش "
                                                               "آگهی می‌توانید تصویر "
                                                               "را بیفزایید"),
                                                QString::number(missing)));
  }
  finish();
}

void AdSend::askAboutMissing() {
  missingTold_ = int(pictures_->unsent().size());
  emit picturesFailed(missingTold_);
}

void AdSend::resend() {
  if (state_ == State::Waiting) upload();
}

void AdSend::goOnWithout() {
  if (state_ != State::Waiting) return;
  if (int(pictures_->unsent().size()) > missingTold_ && formPresent()) {
    askAboutMissing();
    return;
  }
  finish();
}

void AdSend::onFormGone() {
  if (state_ != State::Waiting) return;
  // The user left the failed pictures to the send: they are tried once more.
  state_ = State::Uploading;
  QTimer::singleShot(0, this, [this] { afterRound(int(pictures_->unsent().size())); });
}

void AdSend::finish() {
  if (formPresent())
    emit finished();
  else
    finishAlone();
  end();
}

void AdSend::finishAlone() {
  switch (ad_.next) {
    case Next::GatewayChoice:
      if (toGatewayChoice()) {
        openGatewayChoice();
        return;
      }
      break;
    case Next::FeaturedPayment:
      payFeatured(adId_);
      return;
    case Next::Review:
      break;
  }
  PrefSetting::showToast(kReview);
}

void AdSend::openGatewayChoice() {
  Window* window = Window::key();
  ViewController* top = window ? window->visibleViewController() : nullptr;
  NavigationController* nav = top ? top->navigationController() : nullptr;
  ViewController* choice =
      nav ? Storyboard::main().instantiateViewControllerWithIdentifier(QStringLiteral("VCOrderDetail")) : nullptr;
  if (!choice) {
    qCWarning(lcPost) << "No navigation stack to show the gateway choice of order" << orderId_;
    PrefSetting::showToast(kReview);
    return;
  }
  // The gateway choice lives in another folder: it takes its inputs by name. It was not asked for where it shows, so
  // leaving it returns to the screen the user was on, never past it.
  choice->setProperty("order_id", orderId_);
  choice->setProperty("ad_id", adId_);
  choice->setProperty("return_to", QVariant::fromValue<QObject*>(nav->topViewController()));
  nav->pushViewController(choice, true);
}

QUrl AdSend::featuredPaymentLink(int adId) {
  if (!UserRecord::hasLogin()) return {};
  const Json user = UserRecord::load();
  if (!user.is_object()) return {};
  Json in = {{"id", adId}};
  for (const char* key : {"username", "pass"})
    if (const Json* value = json::member(user, key)) in[key] = *value;
  return QUrl::fromEncoded(LinkMaker().getPeymentVIP(ParseData().dic2Json(in)).toUtf8(), QUrl::StrictMode);
}

AdSend::Payment AdSend::payFeatured(int adId, QString* link) {
  const QUrl page = featuredPaymentLink(adId);
  if (page.isEmpty()) {
    // Signed out while the ad was on its way: the ad stands, and only a signed-in user can pay for it.
    PrefSetting::showToast(kPayAfterSignIn);
    return Payment::SignInNeeded;
  }
  if (link) *link = QString::fromUtf8(page.toEncoded());
  // Where nothing takes the page the launcher says so, and nothing promises the bank.
  if (!SystemLauncher::open(page)) return Payment::NotTaken;
  PrefSetting::showToast(kToBank);
  return Payment::Opened;
}

void AdSend::end() {
  state_ = State::Done;
  deleteLater();
}
