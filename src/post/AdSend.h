#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <memory>

#include "net/RoutedRequests.h"
#include "platform/Json.h"
#include "post/PictureUploadBatch.h"

class PictureList;
class ViewController;

// One ad on its way to the site, from the tap on send to its end: the guest's registration when nobody is signed in,
// the ad, every picture, then what follows. Leaving the form does not stop it. While the form is on its navigation
// stack the form shows each step and the outcome; once the form is gone the send goes on alone: pictures that failed
// are tried once more, those still missing are told in a toast, and the outcome is the review toast, the gateway
// choice on the tab the user is on, or the featured payment page.
class AdSend : public QObject {
  Q_OBJECT
 public:
  // What follows once the ad and its pictures are on the site.
  enum class Next { Review, GatewayChoice, FeaturedPayment };

  struct Ad {
    QString url;  // the new-ad or the edit operation
    Json in;      // its body; a guest's "user" is filled in once registered
    // The reply's member that holds the ad's id.
    const char* idKey = "post_id";
    // What every picture's body carries besides "image" and "post".
    Json pictureExtra = Json::object();
    // GatewayChoice only when the site opened an order.
    Next next = Next::Review;
    // An edit: the ad as it stands once saved, handed to the screen it was edited from (its "AD").
    Json edited;
    // While nobody is signed in: the address the guest is registered with before the ad is sent.
    QString guestEmail;
  };

  // Starts the send of the form's ad and its pictures. The send belongs to the application window and ends itself.
  static AdSend* start(ViewController* form, std::shared_ptr<PictureList> pictures, Ad ad);
  // The site's page that takes the featured payment of the ad, for the signed-in user; empty when nobody is.
  static QUrl featuredPaymentLink(int adId);
  enum class Payment { Opened, NotTaken, SignInNeeded };
  // Hands the featured payment of the ad to the browser and tells the user how that went; link: the page opened or
  // offered.
  static Payment payFeatured(int adId, QString* link = nullptr);

  // After picturesFailed: the pictures still missing go again, or the ad goes on without them. Going on is a choice
  // about the pictures the user was told of: should more be missing by then (picked meanwhile), they are asked about
  // again.
  void resend();
  void goOnWithout();

  // The ad leads to the gateway choice: something priced was chosen and the site opened an order.
  bool toGatewayChoice() const { return ad_.next == Next::GatewayChoice && orderId_ > 0; }

 signals:
  // A guest was registered: the ad and every later try of it go under this user.
  void registered(int userId);
  // Nothing was made on the site: the registration or the ad was refused. The form is the user's again.
  void stopped();
  void adStored(int adId, int orderId);
  // Only while the form is there: some pictures failed, and resend() or goOnWithout() follows. missing: every picture
  // of the form not on the site, also one picked while the others were on their way.
  void picturesFailed(int missing);
  // Only while the form is there: everything is on the site, and the form shows the outcome.
  void finished();

 private:
  enum class State { Registering, Posting, Uploading, Waiting, Done };

  AdSend(ViewController* form, std::shared_ptr<PictureList> pictures, Ad ad);
  bool formPresent() const;
  void registerGuest();
  void onRegistered(const QString& reply);
  void post();
  void onPosted(const QString& reply);
  void upload();
  void afterRound(int failed);
  void askAboutMissing();
  void onFormGone();
  void finish();
  void finishAlone();
  void openGatewayChoice();
  void end();

  QPointer<ViewController> form_;
  QPointer<ViewController> editedFrom_;
  std::shared_ptr<PictureList> pictures_;
  Ad ad_;
  State state_ = State::Posting;
  int adId_ = 0;
  int orderId_ = 0;
  bool retriedAlone_ = false;
  int missingTold_ = 0;
  RoutedRequests requests_;
  PictureUploadBatch uploads_;
};
