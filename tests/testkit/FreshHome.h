#pragma once

class QByteArray;

// Points HOME and the XDG folders at the given folder and keeps secrets out of any keyring, before the
// application object exists, so a test or benchmark run never touches the user's files.
void useFreshHome(const QByteArray& folder);
