// kel_artgen DATADIR OUTDIR PLUSDIR: draws every picture that data/art/manifest.txt
// lists into OUTDIR/<library>/<TYPE>/<name>.<bmp|png|jpg>, writes the catalogues of the
// add-on libraries (b01.dat backgrounds, c01.dat card sets, d01.dat decks: a "[group]"
// line, then resource name "=" display name, Latin-1, CR LF) into PLUSDIR,
// and beside the pictures the index boxes of the card faces (index-boxes.txt) for the
// test that checks them against the fans.
// kel_artgen --sheets OUTDIR SHEETDIR composes contact sheets of the drawn art for a
// person to look at. Needs a QGuiApplication (run with QT_QPA_PLATFORM=offscreen).
#include "backgrounds.h"
#include "card_art.h"
#include "icons.h"
#include "preview_pieces.h"
#include "recipes.h"
#include "render/splash_art.h"
#include "shell/text_macros.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <utility>
#include <vector>

#include <cstdio>

using namespace kel::art;

namespace {

struct Sources {
    Palette palette;
    RecipeBook cardSets, backs, backgrounds;
};

QSize CardSize(const QString& letter) {
    switch (letter.isEmpty() ? 'B' : letter.at(0).toLatin1()) {
    case 'M':
        return {59, 80};
    case 'S':
        return {85, 115};
    case 'X':
        return {102, 138};
    case 'L':
        return {25, 32};
    default:
        return {71, 96};
    }
}

bool Fail(const QString& message) {
    std::fprintf(stderr, "kel_artgen: %s\n", qPrintable(message));
    return false;
}

// Draws one manifest entry; a null image with the error set on failure.
QImage Draw(const Sources& src, const QString& name, QSize size, const QStringList& args,
            QString& error) {
    const QString painter = args.value(0);
    auto recipe = [&](const RecipeBook& book, const QString& id) -> const Recipe* {
        const Recipe* r = book.Find(id);
        if (!r) error = "no recipe " + id + " for " + name;
        return r;
    };
    if (painter == "strip") {
        const Recipe* style = recipe(src.cardSets, args.value(1));
        return style ? SuitStrip(*style, CardSize(args.value(2)), args.value(3).at(0).toLatin1())
                     : QImage();
    }
    if (painter == "cardset") {
        const Recipe* style = recipe(src.cardSets, args.value(1));
        return style ? CardSetImage(*style, CardSize(args.value(2))) : QImage();
    }
    if (painter == "back") {
        const Recipe* r = recipe(src.backs, args.value(1));
        return r ? CardBack(*r, size) : QImage();
    }
    if (painter == "joker") return Joker(size);
    if (painter == "marker") return PileMarker(args.value(1), size);
    if (painter == "shadow") return ShadowStrip(args.value(1).toInt(), size);
    if (painter == "border") return DepthBorder(args.value(1).toInt(), CardSize(args.value(2)));
    if (painter == "piece") {
        const Recipe* style = recipe(src.cardSets, "003");
        return style ? PreviewPiece(name, size, *style) : QImage();
    }
    if (painter == "background") {
        const Recipe* r = recipe(src.backgrounds, args.value(1));
        return r ? Background(*r, size) : QImage();
    }
    if (painter == "icon") return Icon(args.value(1), size, args.value(2, "xp"));
    if (painter == "family") return FamilyIcon(args.value(1).toInt(), args.value(2), size);
    if (painter == "gauge")
        return RatingGauge(args.value(1).toInt(), args.value(2).toInt(), args.value(3) == "good",
                           size);
    if (painter == "counter")
        return CounterCell(args.value(1).toInt(), args.value(2) == "up", size);
    if (painter == "picture") return NamedPicture(name, size);
    if (painter == "pointer") return Pointer(args.value(1), args.value(2) == "drag", size);
    if (painter == "splash") return kel::DrawSplashPicture(QLatin1String(kel::ProductVersionText));
    error = "unknown painter \"" + painter + "\" for " + name;
    return QImage();
}

bool Save(const QImage& image, const QString& path, const QString& type) {
    QImageWriter writer(path);
    if (type == "RCDATA") {
        writer.setFormat("jpg");
        writer.setQuality(88);
    } else {
        writer.setFormat(type == "CURSOR" ? "png" : "bmp");
    }
    if (type == "CURSOR") writer.setText("HotSpot", image.text("HotSpot"));
    return writer.write(image) || Fail("cannot write " + path + ": " + writer.errorString());
}

bool WriteWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile out(path);
    return (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit()) ||
           Fail("cannot write " + path);
}

// The catalogue of one add-on library: its groups in the order they first come, each with
// its "resource=title" lines.
struct AddOnCatalogue {
    const char* library;  // the manifest's library name
    const char* fileName; // in the add-on folder
    std::vector<std::pair<QByteArray, QByteArray>> groups;

    void Add(const QString& name, const Recipe* recipe) {
        const QByteArray group =
            (recipe ? recipe->Text("group", "Kelvaron Plus") : "Kelvaron Plus").toLatin1();
        const QByteArray entry =
            name.toLatin1() + '=' + (recipe ? recipe->title : name).toLatin1() + "\r\n";
        auto known = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& g) { return g.first == group; });
        if (known == groups.end())
            groups.emplace_back(group, entry);
        else
            known->second += entry;
    }
    QByteArray Text() const {
        QByteArray text;
        for (const auto& [group, entries] : groups)
            text += '[' + group + "]\r\n" + entries;
        return text;
    }
};

int Generate(const QString& dataDir, const QString& outDir, const QString& plusDir) {
    Sources src;
    QString error;
    if (!src.palette.Load(dataDir + "/palette.txt", error) ||
        !src.cardSets.Load(dataDir + "/cardsets.txt", src.palette, error) ||
        !src.backs.Load(dataDir + "/backs.txt", src.palette, error) ||
        !src.backgrounds.Load(dataDir + "/backgrounds.txt", src.palette, error)) {
        Fail(error);
        return 1;
    }
    QStringList manifestLines;
    if (!ReadSourceLines(dataDir + "/manifest.txt", manifestLines, error)) {
        Fail(error);
        return 1;
    }
    // The add-on catalogues: one section per group of the Customize dialog's trees.
    AddOnCatalogue catalogues[] = {
        {"B01", "b01.dat", {}}, {"C01", "c01.dat", {}}, {"D01", "d01.dat", {}}};
    QByteArray indexBoxes;
    int count = 0;
    for (const QString& line : std::as_const(manifestLines)) {
        const QStringList w = Words(line.trimmed());
        if (w.isEmpty()) continue;
        if (w.size() < 5) {
            Fail("short manifest line: " + line);
            return 1;
        }
        const QString lib = w[0], type = w[1], name = w[2];
        const QStringList dims = w[3].split('x');
        const QSize size(dims.value(0).toInt(), dims.value(1).toInt());
        const QImage image = Draw(src, name, size, w.mid(4), error);
        if (image.isNull()) {
            Fail(error);
            return 1;
        }
        if (image.size() != size) {
            Fail(QString("%1 drawn %2x%3, manifest says %4")
                     .arg(name)
                     .arg(image.width())
                     .arg(image.height())
                     .arg(w[3]));
            return 1;
        }
        const QString folder = outDir + '/' + lib + '/' + type;
        QDir().mkpath(folder);
        const QString ext = type == "RCDATA" ? "jpg" : type == "CURSOR" ? "png" : "bmp";
        if (!Save(image, folder + '/' + name + '.' + ext, type)) return 1;
        if (w[4] == "strip")
            indexBoxes += IndexBoxLines(name, *src.cardSets.Find(w.value(5)), CardSize(w.value(6)),
                                        w.value(7).at(0).toLatin1());
        const RecipeBook* books[] = {&src.backgrounds, &src.cardSets, &src.backs};
        for (int c = 0; c < 3; ++c)
            if (lib == catalogues[c].library) catalogues[c].Add(name, books[c]->Find(w.value(5)));
        ++count;
    }
    for (const AddOnCatalogue& c : catalogues)
        if (!WriteWhole(plusDir + '/' + c.fileName, c.Text())) return 1;
    if (!WriteWhole(outDir + "/index-boxes.txt", indexBoxes)) return 1;
    std::printf("kel_artgen: %d pictures\n", count);
    return 0;
}

// Lays the pictures of one folder side by side, scaled up `zoom` times, on grey.
bool Sheet(const QStringList& files, const QString& path, int zoom, int columns) {
    std::vector<QImage> images;
    for (const QString& f : files)
        images.push_back(QImage(f));
    if (images.empty()) return false;
    int cellW = 0, cellH = 0;
    for (const QImage& i : images) {
        cellW = std::max(cellW, i.width() * zoom);
        cellH = std::max(cellH, i.height() * zoom);
    }
    const int rows = (int(images.size()) + columns - 1) / columns;
    QImage sheet((cellW + 6) * columns + 6, (cellH + 6) * rows + 6, QImage::Format_RGB32);
    sheet.fill(QColor(128, 128, 140));
    QPainter p(&sheet);
    for (size_t k = 0; k < images.size(); ++k) {
        const int x = 6 + int(k % columns) * (cellW + 6), y = 6 + int(k / columns) * (cellH + 6);
        p.drawImage(QRect(x, y, images[k].width() * zoom, images[k].height() * zoom), images[k]);
    }
    return sheet.save(path);
}

int Sheets(const QString& outDir, const QString& sheetDir) {
    QDir().mkpath(sheetDir);
    struct Group {
        QString file, folder, pattern;
        int zoom, columns;
    };
    const Group groups[] = {
        {"strips_001B.png", "KEL/BITMAP", "CB001?.bmp", 1, 1},
        {"strips_003B.png", "KEL/BITMAP", "CB003?.bmp", 1, 1},
        {"strips_001M.png", "KEL/BITMAP", "CM001?.bmp", 1, 2},
        {"strips_003M.png", "KEL/BITMAP", "CM003?.bmp", 1, 2},
        {"strips_001S.png", "KEL/BITMAP", "CS001?.bmp", 1, 1},
        {"strips_001X.png", "KEL/BITMAP", "CX001?.bmp", 1, 1},
        {"strips_003L.png", "KEL/BITMAP", "CL003?.bmp", 3, 2},
        {"strips_other.png", "KEL/BITMAP", "CB00[25]?.bmp", 1, 2},
        {"backs_B.png", "KEL/BITMAP", "DB0*.bmp", 1, 10},
        {"markers_B.png", "KEL/BITMAP", "WB*.bmp", 1, 10},
        {"extras_X.png", "KELADD/BITMAP", "*.bmp", 1, 12},
        {"backgrounds.png", "KEL/BITMAP", "B[1-3][0-9][0-9].bmp", 1, 10},
        {"background_512.png", "KEL/BITMAP", "B512.bmp", 1, 1},
        {"addon_backgrounds.png", "B01/RCDATA", "*.jpg", 1, 4},
        {"icons_toolbar.png", "KEL/BITMAP", "*TB_*.bmp;MN_*.bmp;BTN_*.bmp", 3, 16},
        {"icons_tree.png", "KEL/BITMAP", "*TREE*.bmp;STATUSBAR_*.bmp;SUIT_*.bmp;card_*.bmp", 3, 16},
        {"icons_misc.png", "KEL/BITMAP", "PROG_*.bmp;Card_*.bmp;COMMENT_YES.bmp;SOUND_ENABLED.bmp",
         3, 12},
        {"pictures.png", "KEL/BITMAP",
         "BMP_*.bmp;Panel_pk.bmp;CARD_*.bmp;ANIMATED_*.bmp;JOKER_*.bmp", 1, 4},
        {"pointers.png", "KEL/CURSOR", "*.png", 2, 6},
        {"previews.png", "KEL/BITMAP", "Tab_*.bmp", 2, 12},
        {"depth_shadow.png", "KEL/BITMAP", "[3S][DH]*B?.bmp", 3, 4},
    };
    for (const Group& g : groups) {
        QDir dir(outDir + '/' + g.folder);
        QStringList files;
        for (const QString& f : dir.entryList(g.pattern.split(';'), QDir::Files, QDir::Name))
            files << dir.filePath(f);
        if (!Sheet(files, sheetDir + '/' + g.file, g.zoom, g.columns))
            std::fprintf(stderr, "kel_artgen: no sheet %s\n", qPrintable(g.file));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc == 4 && QString(argv[1]) == "--sheets") return Sheets(argv[2], argv[3]);
    if (argc != 4) {
        std::fprintf(stderr, "usage: kel_artgen DATADIR OUTDIR PLUSDIR\n"
                             "       kel_artgen --sheets OUTDIR SHEETDIR\n");
        return 2;
    }
    return Generate(argv[1], argv[2], argv[3]);
}
