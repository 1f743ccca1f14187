#pragma once

#include <QString>

#include "platform/Json.h"

// Builds the site's URLs and request bodies. Stateless; the site base URL comes from Config.
class LinkMaker {
 public:
  QString getBaseURL() const;

  QString getSetting() const;
  QString getLogin() const;
  QString LoginParms(const QString& username, const QString& pass) const;
  QString getForgetPassword(const QString& user_name) const;
  QString getRegister() const;
  QString getRegisterParms(const QString& username, const QString& pass, const QString& email) const;
  QString getRegisterWithoutPassURL() const;
  QString getRegisterWithoutPassParms(const QString& email) const;
  QString getFilterADURL() const;
  QString getFilterADParms(const Json& filter, int page, int count) const;
  QString getAdsURL() const;
  QString getAdsParms(const QString& category, const QString& main_filter, const QString& search, int page,
                      int count) const;
  QString getAdsCat() const;
  QString getUserADS(const QString& json) const;
  QString getsetSold(int ad_id) const;
  QString getRemove(int ad_id) const;
  QString getNewADS_CF() const;
  // The body of a new ad: body(ADParmsDic(...)).
  QString ADParms(const QString& user, const QString& cat, const QString& title, const QString& desc, const Json& meta,
                  const QString& featured, const Json& single, const QString& cat_p) const;
  // The object a new ad sends; arguments left null (a null QString or a null Json) leave their key out.
  Json ADParmsDic(const QString& user, const QString& cat, const QString& title, const QString& desc, const Json& meta,
                  const QString& featured, const Json& single, const QString& cat_p) const;
  QString getNewADS() const;
  QString getEditADS() const;
  QString getEditADS_CF() const;
  QString getNewADS_PIC() const;

  QString getAdShareLink(int ad_id) const;
  QString getPayment() const;
  QString getPaymentParms(const QString& order_id, const QString& method, const QString& username,
                          const QString& pass) const;
  QString getPaymentExt(const QString& order_id, const QString& method, const QString& username,
                        const QString& pass) const;
  QString getPeymentVIP(const QString& json) const;
  QString getPeymentNARD(const QString& json) const;

  QString encodeStringTo64(const QString& text) const;

  // Percent-escapes a finished URL as a whole over UTF-8; URL punctuation stays.
  static QString escape(const QString& url);
  // Percent-escapes one query value over UTF-8, "&", "+" and "#" included, so any query decoder gives
  // the value back whole.
  static QString escapeValue(const QString& value);
  // "in=" followed by the pretty-printed JSON text.
  static QString body(const Json& dic);
};
