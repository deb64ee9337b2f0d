// The readable sources of the art: the palette of named colours and the recipe files
// (card-set styles, back designs, backgrounds), each line "id kind key=value ... | title".
#pragma once

#include <QColor>
#include <QString>

#include <map>
#include <vector>

namespace kel::art {

class Palette {
public:
    // Lines "name #rrggbb"; "#" at the start of a line begins a comment.
    bool Load(const QString& path, QString& error);
    // A palette name or a literal "#rrggbb"; invalid when neither.
    QColor Colour(const QString& text) const;

private:
    std::map<QString, QColor> colours_;
};

struct Recipe {
    QString id;
    QString kind;
    QString title;
    std::map<QString, QString> values;
    const Palette* palette = nullptr;

    QString Text(const QString& key, const QString& fallback = QString()) const;
    double Number(const QString& key, double fallback) const;
    QColor Colour(const QString& key, const QColor& fallback = QColor(0, 0, 0)) const;
};

class RecipeBook {
public:
    bool Load(const QString& path, const Palette& palette, QString& error);
    const Recipe* Find(const QString& id) const;
    const std::vector<Recipe>& All() const { return recipes_; }

private:
    std::vector<Recipe> recipes_;
};

using CardSetStyle = Recipe;
using BackRecipe = Recipe;
using BackgroundRecipe = Recipe;

// The lines of a source file, Latin-1, read by the program's one line rule (a CR before
// the LF is part of the line end, so a file saved with CR LF reads as one with LF); false,
// with error set, when the file cannot be read.
bool ReadSourceLines(const QString& path, QStringList& lines, QString& error);

// Splits a line into blank-separated words, dropping a comment that starts with "#"
// at the beginning of the line.
QStringList Words(const QString& line);

} // namespace kel::art
