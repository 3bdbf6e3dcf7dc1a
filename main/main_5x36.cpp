/*
 * Shows one window titled and sized by the game, returning the event loop's exit code.
 */
#include "main/main_5x36.h"

#include <QWidget>

int RunProgram(QApplication &app, const Game &game) {
    QWidget window;
    window.setWindowTitle(QString::fromStdString(game.ApplicationTitle()));
    window.resize(game.StartWidth(), 600);
    window.show();
    return app.exec();
}
