#include "recipes.h"

#include "core/text_lines.h"

#include <QFile>
#include <QRegularExpression>

namespace kel::art {

bool ReadSourceLines(const QString& path, QStringList& lines, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = "cannot read " + path;
        return false;
    }
    lines.clear();
    ForEachTextLine(file, [&lines](std::string_view line) {
        lines.append(QString::fromLatin1(line.data(), qsizetype(line.size())));
    });
    return true;
}

namespace {

bool ReadLines(const QString& path, QStringList& lines, QString& error) {
    if (!ReadSourceLines(path, lines, error)) return false;
    for (QString& line : lines)
        line = line.trimmed();
    return true;
}

} // namespace

QStringList Words(const QString& line) {
    if (line.startsWith('#')) return {};
    return line.split(QRegularExpression("[ \t]+"), Qt::SkipEmptyParts);
}

bool Palette::Load(const QString& path, QString& error) {
    QStringList lines;
    if (!ReadLines(path, lines, error)) return false;
    for (const QString& line : lines) {
        const QStringList w = Words(line);
        if (w.isEmpty()) continue;
        const QColor c(w.value(1));
        if (w.size() != 2 || !c.isValid()) {
            error = path + ": bad colour line: " + line;
            return false;
        }
        colours_[w[0].toLower()] = c;
    }
    return true;
}

QColor Palette::Colour(const QString& text) const {
    if (text.startsWith('#')) return QColor(text);
    const auto found = colours_.find(text.toLower());
    return found == colours_.end() ? QColor() : found->second;
}

QString Recipe::Text(const QString& key, const QString& fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

double Recipe::Number(const QString& key, double fallback) const {
    bool ok = false;
    const double v = Text(key).toDouble(&ok);
    return ok ? v : fallback;
}

QColor Recipe::Colour(const QString& key, const QColor& fallback) const {
    const QString text = Text(key);
    if (text.isEmpty() || !palette) return fallback;
    const QColor c = palette->Colour(text);
    return c.isValid() ? c : fallback;
}

bool RecipeBook::Load(const QString& path, const Palette& palette, QString& error) {
    QStringList lines;
    if (!ReadLines(path, lines, error)) return false;
    for (const QString& line : lines) {
        const int bar = line.indexOf('|');
        const QStringList w = Words(bar < 0 ? line : line.left(bar));
        if (w.isEmpty()) continue;
        Recipe r;
        r.id = w[0];
        r.kind = w.value(1);
        r.title = bar < 0 ? QString() : line.mid(bar + 1).trimmed();
        r.palette = &palette;
        for (int i = 2; i < w.size(); ++i) {
            const int eq = w[i].indexOf('=');
            if (eq <= 0) {
                error = path + ": expected key=value in: " + line;
                return false;
            }
            const QString value = w[i].mid(eq + 1);
            if (palette.Colour(value).isValid() || !value.startsWith('#'))
                r.values[w[i].left(eq)] = value;
            else {
                error = path + ": unknown colour " + value + " in: " + line;
                return false;
            }
        }
        recipes_.push_back(std::move(r));
    }
    return true;
}

const Recipe* RecipeBook::Find(const QString& id) const {
    for (const Recipe& r : recipes_)
        if (r.id.compare(id, Qt::CaseInsensitive) == 0) return &r;
    return nullptr;
}

} // namespace kel::art
