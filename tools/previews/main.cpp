// kel-previews PROGRAMDIR OUTPUT: writes the chooser's layout previews (kelp.dat) for
// every game of the catalogue GAMES.DAT in PROGRAMDIR, each made from the game's real
// dealt and laid-out table.
#include "tools/previews/preview_placements.h"

#include "core/globals.h"
#include "core/main_game.h"
#include "core/random_service.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: kel-previews PROGRAMDIR OUTPUT\n");
        return 2;
    }
    kel::ProgramFolderPath = std::string(argv[1]) + "/";
    if (!kel::MainGame.LoadGameList()) {
        std::fprintf(stderr, "kel-previews: cannot read the catalogue in %s\n", argv[1]);
        return 1;
    }
    // The one deal kind that draws at random shows the same table at every build.
    kel::SeededRandomService randoms(1);
    kel::SetRandomService(&randoms);
    const std::string text = kel::previews::PreviewFileText();
    kel::SetRandomService(nullptr);

    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !out.commit()) {
        std::fprintf(stderr, "kel-previews: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
