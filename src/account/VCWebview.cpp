#include "account/VCWebview.h"

#include "account/AccountLog.h"
#include "core/PrefSetting.h"

namespace {

// The page of a fragment: the font name, the font size and the fragment, filled in one pass.
const char* const kTemplate =
    "<html> \n"
    "<head> \n"
    "<style type=\"text/css\"> \n"
    "a {color: grey;text-decoration:none;}body { \n"
    "font-family: \"%1\"; \n"
    "font-size: %2; \n"
    "direction: rtl; \n"
    "margin-right: 10; \n"
    "margin-left: 10; \n"
    "width:98%; \n"
    "background-color: white;\n"
    "} \n"
    "*{ \n"
    "margin-left: 0; \n"
    "margin-right: 0; \n"
    "max-width: 98%; \n"
    "height: auto; \n"
    "} \n"
    "</style> \n"
    "</head> \n"
    "<body> \n"
    "%3</body> \n"
    "</html> \n";

constexpr int kFontSize = 14;

}  // namespace

VCWebview::VCWebview(QWidget* parent) : ViewController(parent) {}

VCWebview::~VCWebview() = default;

QString VCWebview::pageForFragment(const QString& fragment) {
  // The multi-argument arg() never looks into what it put in, so a "%1" or "%@" of the fragment stays.
  return QString::fromUtf8(kTemplate).arg(PrefSetting::getFontName(), QString::number(kFontSize), fragment);
}

void VCWebview::loadView() {}

void VCWebview::viewDidLoad() {}
