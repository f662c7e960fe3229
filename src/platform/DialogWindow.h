#pragma once
#include <Qt>

class QWidget;

// The window of a small modal dialog of fixed size.
namespace platform {

// A title bar with a close button, and neither minimise nor maximise: the dialog's close is its
// Cancel, and there is nothing to enlarge.
Qt::WindowFlags fixedDialogFlags();

// Some window managers offer minimise on every dialog whatever its flags ask. A modal dialog
// minimised would leave the program blocked with nothing on screen to answer, so the dialog
// comes back at once. Installed once on the dialog; the dialog owns what it installs.
void refuseMinimising(QWidget& dialog);

}  // namespace platform
