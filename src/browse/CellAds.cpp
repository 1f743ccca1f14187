#include "browse/CellAds.h"

#include <QDateTime>
#include <QEvent>

#include "browse/BrowseLog.h"
#include "core/AppSetting.h"
#include "core/PrefSetting.h"
#include "i18n/m_ml_Dic.h"
#include "i18n/m_ml_Setting.h"
#include "platform/ImageLoader.h"
#include "platform/Layouts.h"
#include "platform/RelativeDateFormatter.h"
#include "platform/TableView.h"
#include "ui_CellAds.h"
#include "ui_CellAdsL.h"

namespace {

const QString kNoPic = QStringLiteral("no-pic");

// A style sheet, as a palette gives way to any style sheet of the window around the row.
void setTextColor(QLabel* label, const QColor& color, const QString& more = {}) {
  label->setStyleSheet(QStringLiteral("color: %1;%2").arg(color.name(QColor::HexArgb), more));
}

// The featured star lies on a corner of the picture, out of the texts' way; a light badge keeps it readable there.
const QString kBadge = QStringLiteral(
    " background: rgba(255, 255, 255, 220); border-radius: 6px; padding: 0px 3px;"
    " margin: 4px;");

}  // namespace

CellAds::CellAds(QWidget* parent) : TableViewCell(layoutName(), parent) {
  Layouts::setupTwins<Ui::CellAds, Ui::CellAdsL>(this, [this](auto& ui) {
    img = ui.img;
    lbl_title = ui.lbl_title;
    lbl_time = ui.lbl_time;
    lbl_vip = ui.lbl_vip;
    lbl_sold = ui.lbl_sold;
    lbl_status = ui.lbl_status;
    lblPrice = ui.lblPrice;
  });
  awakeFromNib();
  lbl_title->installEventFilter(this);
  // The marks are laid-out texts; rows made after the list was translated need them too.
  m_ml_Dic().viewTranslater(this);
}

QString CellAds::layoutName() { return Layouts::nameFor(QStringLiteral("CellAds")); }

CellAds* CellAds::dequeue(TableView* table) {
  if (auto* cell = qobject_cast<CellAds*>(table->dequeueReusableCell(layoutName()))) return cell;
  return new CellAds();
}

void CellAds::awakeFromNib() {
  PrefSetting prf;
  prf.setAllFonts(this, 11);
  prf.setAllFonts(lbl_title, 17);
  prf.setAllFonts(lbl_vip, 22);
  prf.setAllFonts(lbl_sold, 22);
  AppSetting settings;
  setTextColor(lbl_sold, settings.getColor(QStringLiteral("clr_sold_text")));
  setTextColor(lbl_vip, settings.getColor(QStringLiteral("clr_vip_text")), kBadge);
}

void CellAds::prepareForReuse() {
  ImageLoader::shared().cancel(img);
  lbl_vip->hide();
  lbl_sold->hide();
  lbl_status->hide();
}

void CellAds::fill(const Json& ad, int row, const CellAdsOptions& options) {
  showPicture(ad);
  lbl_time->setText(timeText(ad));
  title_ = json::text(ad, "post_title");
  showTitle();
  lbl_vip->setVisible(json::number(ad, "sticky") == 1);
  lbl_sold->setVisible(isSold(ad, options.soldSource));
  lblPrice->setText(priceText(ad));
  if (options.showStatus) showStatus(ad);

  if (options.pageSize > 0 && options.nextPage && row == options.pageSize * options.pagesAsked - 1) {
    qCInfo(lcBrowse) << "end of list";
    options.nextPage();
  }
}

bool CellAds::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lbl_title && event->type() == QEvent::Resize) showTitle();
  return TableViewCell::eventFilter(watched, event);
}

void CellAds::showTitle() {
  // Before the row is laid out its width says nothing yet.
  const int width = lbl_title->testAttribute(Qt::WA_Resized) || lbl_title->isVisible() ? lbl_title->width() : 0;
  lbl_title->setText(width > 0 ? lbl_title->fontMetrics().elidedText(title_, Qt::ElideRight, width) : title_);
}

void CellAds::showPicture(const Json& ad) {
  // Only an array of pictures counts; null, "" and anything else mean none.
  const Json* first = json::first(ad, "images");
  if (first && first->is_string()) {
    ImageLoader::shared().setImage(img, qs(first->get_ref<const std::string&>()), kNoPic);
    return;
  }
  ImageLoader::shared().cancel(img);
  img->setPixmap(ImageLoader::namedImage(kNoPic));
}

QString CellAds::timeText(const Json& ad) {
  // A fixed Gregorian pattern in the device's time zone, as the site writes its dates.
  const QDateTime posted = QDateTime::fromString(json::string(ad, "post_date"), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  if (!posted.isValid()) return {};
  // Every list speaks the interface's language, whichever list it is.
  const RelativeDateFormatter formatter(m_ml_Setting().getSelectedLangSlug());
  return m_ml_Dic().agoConvert(formatter.localizedString(posted));
}

bool CellAds::isSold(const Json& ad, CellAdsOptions::SoldSource source) const {
  if (source == CellAdsOptions::SoldSource::TopLevel) return json::number(ad, "sold") == 1;
  const Json* first = json::first(json::object(ad, "post_meta"), "cp_ad_sold");
  return first && first->is_string() && first->get_ref<const std::string&>() == "yes";
}

QString CellAds::priceText(const Json& ad) const {
  const Json* first = json::first(json::object(ad, "post_meta"), "cp_price");
  if (!first) return QString();
  const QString price = json::text(first);
  if (json::number(first) < 1) return price;
  const Json symbol = AppSetting().getCurrSymbol();
  const QString currency = json::text(&symbol);
  return currency.isEmpty() ? price : price + QLatin1Char(' ') + currency;
}

void CellAds::showStatus(const Json& ad) {
  const QString status = json::string(ad, "post_status");
  QString text;
  if (status == QLatin1String("pending"))
    text = QStringLiteral("در انتظار");
  else if (status == QLatin1String("draft"))
    text = QStringLiteral("پیش نویس");
  else if (status == QLatin1String("publish"))
    text = QStringLiteral("منتشر شده");
  lbl_status->setText(text.isEmpty() ? text : m_ml_Dic::translated(text));
  lbl_status->setVisible(!text.isEmpty());
}
