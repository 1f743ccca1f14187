/*
 * Checks behaviour that every value-taking field view shares: the required mark and validity from
 * field_req, the name label, an icon loaded through the image loader only for http addresses,
 * layout direction fixed when the view is made, and size. Views are built with FieldViews::make on
 * a host screen, placed in its column and then set up from a field definition. valueKinds pairs
 * each of the four kinds with the way a user fills it, so one loop covers them all.
 */
#include <QCoreApplication>
#include <QDirIterator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include "FieldsFixture.h"
#include "Pictures.h"
#include "fields/CVCheckBox.h"
#include "fields/CVSelectValue.h"
#include "fields/CVTextArea.h"
#include "fields/CVTextBox.h"
#include "fields/FieldViews.h"
#include "platform/ImageLoader.h"

using namespace fieldstest;
using FieldViews::Kind;

namespace {

// The kinds that check for a value, each with the way a user gives it one.
struct ValueKind {
  Kind kind;
  // The field_type text the definition carries, which also serves as the trace label.
  const char* type;
  // Fills the view as a user would, through the concrete view's own widget or selection method;
  // the cast holds only for the kind in the same entry.
  std::function<void(CVField*, const QString&)> give;
};

// Built once, on the first call. The order TextBox, TextArea, CheckBox, SelectValue is relied on
// by the names array in the layout test.
const std::vector<ValueKind>& valueKinds() {
  static const std::vector<ValueKind> kinds = {
      {Kind::TextBox, "text box",
       [](CVField* v, const QString& t) { static_cast<CVTextBox*>(v)->txt_value->setText(t); }},
      {Kind::TextArea, "text area",
       [](CVField* v, const QString& t) { static_cast<CVTextArea*>(v)->txt_value->setPlainText(t); }},
      {Kind::CheckBox, "checkbox", [](CVField* v, const QString& t) { static_cast<CVCheckBox*>(v)->add2Selected(t); }},
      {Kind::SelectValue, "radio",
       [](CVField* v, const QString& t) { static_cast<CVSelectValue*>(v)->afterSelect(t); }},
  };
  return kinds;
}

class FieldContractTest : public FieldsTest {
 protected:
  // The view is placed in the host's column before setup runs, so setup sees a view that already
  // sits in the shown screen.
  CVField* made(Kind kind, const Json& def) {
    CVField* view = place(FieldViews::make(kind, host));
    view->setup(def);
    return view;
  }
};

// Only the text "1" shows the mark, and only the text "0" lets an empty field pass; a missing
// field_req, the text "2" or the numbers 0 and 1 show no mark yet still need a value.
TEST_F(FieldContractTest, RequiredMarkOnlyForOneAndAValueNeededUnlessZero) {
  showHost();
  struct Req {
    Json req;
    bool mark;
    bool validEmpty;
  };
  // Each row gives field_req, whether the mark shows, and whether an empty view is valid; nullptr
  // makes field() leave field_req out entirely.
  const Req reqs[] = {{"1", true, false},  {"0", false, true}, {nullptr, false, false},
                      {"2", false, false}, {0, false, false},  {1, false, false}};
  for (const ValueKind& k : valueKinds()) {
    for (const Req& r : reqs) {
      SCOPED_TRACE(std::string(k.type) + " field_req " + r.req.dump());
      // The values "a,b" give the checkbox and radio kinds choices to pick from.
      CVField* view = made(k.kind, field("cp_f", k.type, "a,b", r.req));
      EXPECT_EQ(!view->lbl_req->isHidden(), r.mark);
      EXPECT_EQ(view->isValid(), r.validEmpty);
      // Blanks are a value.
      k.give(view, "  ");
      // Holds for every row, the required ones included.
      EXPECT_TRUE(view->isValid());
    }
  }
}

TEST_F(FieldContractTest, NameLabelShowsTheFieldLabel) {
  showHost();
  for (const ValueKind& k : valueKinds()) {
    SCOPED_TRACE(k.type);
    CVField* view = made(k.kind, field("cp_f", k.type, "a"));
    // The label comes from field_label, which field() builds from a fixed prefix and the field
    // name.
    EXPECT_EQ(view->lbl_name->text(), "برچسب cp_f");
    EXPECT_EQ(json::text(view->data_field, "field_name"), "cp_f");
  }
}

TEST_F(FieldContractTest, IconComesFromTheFieldsSettingsThroughTheImageLoader) {
  site.reply("/images/icon-f.png", picture(Qt::red, 0, {24, 24}));
  // The icon address is read from setting_fields under the field's own name.
  storeSettings({{"cp_f", {{"icon", ss(site.url()) + "/images/icon-f.png"}}}});
  showHost();
  CVField* withIcon = made(Kind::TextBox, field("cp_f", "text box"));
  // The picture arrives later, so the test waits for it; the count then shows it was fetched
  // exactly once.
  ASSERT_TRUE(waitUntil([&] { return !withIcon->icon->pixmap().isNull(); }));
  EXPECT_EQ(site.count("/images/icon-f.png"), 1u);
  EXPECT_FALSE(withIcon->icon->isHidden());

  // No icon: no request, and the name takes the icon's place.
  site.clearRequests();
  CVField* without = made(Kind::TextBox, field("cp_g", "text box"));
  // Lets any queued load start, so that an unwanted request would show up in the site's log.
  QCoreApplication::processEvents();
  EXPECT_TRUE(without->icon->isHidden());
  EXPECT_GT(without->lbl_name->width(), withIcon->lbl_name->width());
  // The name widens by exactly the icon's width, so the row has the same total width with or
  // without an icon.
  EXPECT_EQ(without->lbl_name->width(), withIcon->lbl_name->width() + withIcon->icon->width());
  EXPECT_TRUE(site.requests().empty());
}

// A picture compiled into the Qt library, which a qrc: address of any host reaches.
QString qtResourcePicture() {
  QDirIterator it(QStringLiteral(":/qt-project.org"), {QStringLiteral("*.png")}, QDir::Files,
                  QDirIterator::Subdirectories);
  return it.hasNext() ? it.next().mid(1) : QString();
}

// Five icon addresses with schemes other than http each point at something that would answer, yet
// none may be loaded or even connected to.
TEST_F(FieldContractTest, IconOtherThanHttpIsNeverAsked) {
  site.reply("/images/icon-f.png", picture(Qt::red, 0, {24, 24}));
  const QString siteHost = QUrl(site.url()).authority();
  // A host that notes every connection made to it.
  QTcpServer listener;
  ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
  int connections = 0;
  // Takes every pending connection in turn, counts it and frees the socket later; any count above
  // zero means some load reached out.
  QObject::connect(&listener, &QTcpServer::newConnection, [&] {
    while (QTcpSocket* peer = listener.nextPendingConnection()) {
      ++connections;
      peer->deleteLater();
    }
  });
  // The listener's port on the loopback address, where the two preconnect icons point.
  const QString listening = QStringLiteral("127.0.0.1:%1").arg(listener.serverPort());
  const QString resource = qtResourcePicture();
  ASSERT_FALSE(resource.isEmpty());
  // Each has a host that would answer: the site serves the path, the network layer opens a connection for the
  // preconnect schemes, the library holds the resource.
  const QStringList icons = {"ftp://" + siteHost + "/images/icon-f.png", "preconnect-http://" + listening + "/a.png",
                             "preconnect-https://" + listening + "/a.png", "qrc://" + siteHost + resource,
                             QStringLiteral("qrc:") + resource};
  for (int i = 0; i < icons.size(); ++i) {
    SCOPED_TRACE(icons[i].toStdString());
    site.clearRequests();
    // A web icon asked for after it: once that one shows, a load of the other would have begun and ended too.
    const std::string after = "/images/icon-f.png?after=" + std::to_string(i);
    // cp_f gets the icon under test and cp_g a web icon whose query differs each round, so its
    // request can be told apart from earlier rounds.
    storeSettings({{"cp_f", {{"icon", ss(icons[i])}}}, {"cp_g", {{"icon", ss(site.url()) + after}}}});
    showHost();
    CVField* view = made(Kind::SelectValue, field("cp_f", "drop-down", "a"));
    CVField* web = made(Kind::TextBox, field("cp_g", "text box"));
    // Waiting for the later web icon bounds the time the other load had. After that, the first
    // view must still show nothing, the site must have seen only the web icon's request, and the
    // listener must have had no connection.
    ASSERT_TRUE(waitUntil([&] { return !web->icon->pixmap().isNull(); }));
    EXPECT_TRUE(view->icon->pixmap().isNull());
    ASSERT_EQ(site.requests().size(), 1u);
    EXPECT_EQ(site.requests()[0].target, after);
    EXPECT_EQ(connections, 0);
  }
}

// Views take the direction in force when they are made: those made before useLeftToRight stay
// right to left, while left-to-right views use a container whose object name ends in L.
TEST_F(FieldContractTest, LayoutFollowsTheDirectionWhenTheViewIsMade) {
  showHost();
  // Listed in the same order as valueKinds, so names[i] matches the i-th view.
  const char* names[] = {"CVTextBox", "CVTextArea", "CVCheckBox", "CVSelectValue"};
  QList<CVField*> rtl;
  // Made with the host but not placed in its column; the test deletes them itself at the end.
  for (const ValueKind& k : valueKinds()) rtl.append(FieldViews::make(k.kind, host));
  useLeftToRight();
  QList<CVField*> ltr;
  for (const ValueKind& k : valueKinds()) ltr.append(FieldViews::make(k.kind, host));
  for (int i = 0; i < rtl.size(); ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(rtl[i]->containerView->objectName(), names[i]);
    EXPECT_EQ(rtl[i]->containerView->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(ltr[i]->containerView->objectName(), QString(names[i]) + "L");
    EXPECT_EQ(ltr[i]->containerView->layoutDirection(), Qt::LeftToRight);
  }
  qDeleteAll(rtl);
  qDeleteAll(ltr);
}

// Each kind is sized when it is made, even without a host: Window::kWidth less 30 wide, 200 tall
// for a text area and 55 for the others.
TEST_F(FieldContractTest, SizesFollowThePhoneScreen) {
  struct Size {
    Kind kind;
    int height;
  };
  const Size sizes[] = {{Kind::TextBox, 55}, {Kind::TextArea, 200}, {Kind::CheckBox, 55}, {Kind::SelectValue, 55}};
  for (const Size& s : sizes) {
    // Made with a null host and owned by the unique_ptr.
    std::unique_ptr<CVField> view(FieldViews::make(s.kind, nullptr));
    EXPECT_EQ(view->size(), QSize(Window::kWidth - 30, s.height));
  }
}

}  // namespace
