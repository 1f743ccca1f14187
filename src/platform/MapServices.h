#pragma once

#include <QString>

// The map component's one-time key provision; map views read the key when they load tiles.
namespace MapServices {
void provideAPIKey(const QString& key);
QString apiKey();
}  // namespace MapServices
