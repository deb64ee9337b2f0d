// kel_soundgen RECIPES OUTDIR: synthesises every sound of the recipe file into
// OUTDIR/<name>.wav. Run at build time; the WAV files go into the resource library.
#include "recipe.h"
#include "synth.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>

using namespace kel::soundgen;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kel_soundgen RECIPES OUTDIR\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "kel_soundgen: cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray text = in.readAll();
    std::vector<Recipe> recipes;
    std::string error;
    if (!ParseRecipes(text.toStdString(), recipes, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]) + '/';
    for (const Recipe& recipe : recipes) {
        const std::string wave = WaveFile(Render(recipe));
        QSaveFile out(folder + QString::fromStdString(recipe.name) + ".wav");
        if (!out.open(QIODevice::WriteOnly) ||
            out.write(wave.data(), static_cast<qint64>(wave.size())) !=
                static_cast<qint64>(wave.size()) ||
            !out.commit()) {
            std::fprintf(stderr, "kel_soundgen: cannot write %s\n", qPrintable(out.fileName()));
            return 1;
        }
    }
    return 0;
}
