#pragma once

class QPushButton;

// The search button the search screens share, on the action background.
namespace SearchLook {

void styleButton(QPushButton* button);

}  // namespace SearchLook
