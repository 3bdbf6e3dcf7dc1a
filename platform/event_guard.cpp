// The error box of a handler that failed; should the box itself fail, nothing more is tried.
#include "platform/event_guard.h"

#include "platform/dialogs.h"

void ReportHandlerError(QWidget *parent, const std::string &text) {
    try {
        Dialogs().ShowError(parent, text);
    } catch (...) {
        // The box itself failed (out of memory): there is no one left to tell.
    }
}
