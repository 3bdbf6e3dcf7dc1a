// The program of one game; K and N come from the build.
#include <QApplication>

#include "platform/application.h"
#include "windows/main_5x36.h"

#ifndef QUORVEL_K
#error "QUORVEL_K and QUORVEL_N name the game of this program"
#endif

int main(int argc, char *argv[]) {
    PrepareProcess();
    QApplication app(argc, argv);
    static const Game game{QUORVEL_K, QUORVEL_N};
    return RunProgram(app, game);
}
