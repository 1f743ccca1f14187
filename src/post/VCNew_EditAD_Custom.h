#pragma once

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "core/FieldDef.h"
#include "core/PaymentMethod.h"
#include "platform/Json.h"
#include "platform/ViewController.h"

class AdBody;
class AdSend;
class BusyIndicator;
class CheckBox;
class CVField;
class DropDownChooser;
class PictureStrip;
class StackScrollView;

// The new-ad form of a category whose fields the site defines: one field view per field, the guest's e-mail while
// nobody is logged in, the pictures, the priced options and the rules. Sending (an AdSend, which goes on when the form
// is left) registers a guest, posts the ad and uploads its pictures to it; the ad then goes to payment or waits for
// the site's review. Opened with the ad of the user ("edit"), it starts filled from that ad and sends the changes to
// it, with nothing priced to choose.
class VCNew_EditAD_Custom : public ViewController {
  Q_OBJECT
  // Set by name by the openers, which live in other folders.
  Q_PROPERTY(FieldDefs arr_fields MEMBER arr_fields)
  Q_PROPERTY(int cat_id MEMBER cat_id)
  Q_PROPERTY(QString str_cat_title MEMBER str_cat_title)
  Q_PROPERTY(bool edit MEMBER edit)
  Q_PROPERTY(Json dic_edit_ad MEMBER dic_edit_ad)

 public:
  explicit VCNew_EditAD_Custom(QWidget* parent = nullptr);
  ~VCNew_EditAD_Custom() override;

  void loadView() override;
  void viewDidLoad() override;
  void prepareForSegue(const Segue& segue, QObject* sender) override;

  void pkg_Selected();
  void clickAddPic();
  void selectPhotos();
  // A picture from the picker, with its orientation applied.
  void didPickImage(const QImage& image);
  bool checkInputs();
  void checkForEditMode();

  void clickSend();
  // Builds the ad request and starts its send.
  void SendBuildRequest();
  void sendComplete();

  // Inputs.
  FieldDefs arr_fields;
  int cat_id = 0;
  QString str_cat_title;
  bool edit = false;
  Json dic_edit_ad;

  // Outlets.
  QWidget* view_container = nullptr;
  QWidget* view_email = nullptr;
  QLineEdit* txt_email = nullptr;
  PictureStrip* view_pic = nullptr;
  QWidget* viewFeat = nullptr;
  CheckBox* chkFeat = nullptr;
  QLabel* lblFeat = nullptr;
  QWidget* viewPack = nullptr;
  QLineEdit* txtPack = nullptr;
  QWidget* viewAccepet = nullptr;
  CheckBox* btnChkAccept = nullptr;
  // Says that the ad is on the site and only its pictures remain.
  QLabel* lblPicsOnly = nullptr;
  QPushButton* btn_send = nullptr;
  QWidget* viewSpace = nullptr;
  BusyIndicator* loding = nullptr;
  StackScrollView* stack = nullptr;

  QList<CVField*> arr_views;
  int ads_id = 0;
  int order_id = 0;
  bool registerd = false;
  bool feat_enabled = false;
  bool single_enabled = false;
  bool cat_enabled = false;
  Json str_feat_price;
  std::vector<AdPackage> arr_ads_pack;
  QStringList arr_pkg_names;
  int pkg_selected_index = -1;
  DropDownChooser* pkgChooser = nullptr;

 private:
  void buildFields();
  void addSeparator();
  void fillFromAd();
  // From the tap on send until the outcome the button takes no taps, so one tap makes one ad. The fields take none
  // while the request is built from them and none once the ad exists: what the site has is what they show.
  void setSending(bool sending);
  void picturesFailed(int missing);
  // The priced choice the user made: a package with a price, or the featured option.
  bool pricedChoice() const;
  // The edited ad as it stands once the site saved the request.
  Json editedAd(const AdBody& body) const;

  QPointer<AdSend> send_;
  // The account a guest's registration made, once it has.
  std::optional<int> registeredUser_;
};
