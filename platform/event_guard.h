// Event handlers run inside Guarded: an error raised in one is shown in the error box and ends
// that handler only, so nothing ever crosses the event loop and the run goes on.
#pragma once

#include <exception>
#include <string>
#include <utility>

class QWidget;

// Shows the error box for an error that ended a handler.
void ReportHandlerError(QWidget *parent, const std::string &text);

template <typename Handler> void Guarded(QWidget *parent, Handler &&handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception &error) {
        ReportHandlerError(parent, error.what());
    } catch (...) {
        ReportHandlerError(parent, "Unknown error");
    }
}
