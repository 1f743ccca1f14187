#pragma once

#include <QString>

// The platform's own words on its controls (the Done key, the share sheet's choices, the note that no program
// handles a link). Like a phone's system texts they are not the site's words: they follow the interface
// direction, Persian right to left and English left to right.
namespace PlatformText {

QString done();
QString cancel();
QString copyLink();
QString sendByMail();
QString copied();
// The name of the picture files a picker shows.
QString pictures();
QString noProgramFor(const QString& scheme);

}  // namespace PlatformText
