// Working a modal dialog from a test: the dialog's exec() blocks the test, so the steps run
// from the event loop once the dialog is up.
#pragma once

#include <QDialog>
#include <functional>

namespace talvera::testing {

// Runs the action on the active modal dialog as soon as one is shown. If none is shown
// within the time limit, the action does not run; if the action leaves the dialog open,
// the dialog is rejected at the limit so that the test cannot hang.
void WhenModal(std::function<void(QDialog&)> action, int limitMs = 5000);

// True when no modal dialog is showing.
bool NoModal();

}  // namespace talvera::testing
