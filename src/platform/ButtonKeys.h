#pragma once

// The keys that press a button. Qt presses the focused button with Space only (Return too, but only inside a dialog);
// a keyboard user expects Return and Enter to press it as well.
namespace ButtonKeys {

// From now on, app-wide: Return or Enter on the focused button presses it, once however long the key is held.
// Installing twice is harmless.
void pressOnReturn();

}  // namespace ButtonKeys
