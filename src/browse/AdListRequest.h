#pragma once

#include <QString>

// How one ad list asks the site for its rows: a POST of a form body, or a GET when the body is empty.
struct AdListRequest {
  QString url;
  QString body;
};
