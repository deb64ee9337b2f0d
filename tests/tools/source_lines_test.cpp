// The build tools read their sources (the art recipes and manifest, the sound recipes) by
// the program's one line rule: a source saved with CR LF line ends reads as the same file
// with LF ends, with no CR left in a line, a name, a title or a message.
#include "tools/artgen/recipes.h"
#include "tools/soundgen/recipe.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kel {
namespace {

const QString DataDir = QStringLiteral(KEL_TEST_SOURCE_DIR "/../../data");

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

QByteArray WithCrLf(QByteArray text) {
    text.replace("\r\n", "\n");
    return text.replace("\n", "\r\n");
}

class SourceLinesTest : public ::testing::Test {
protected:
    // The file's text written into the temporary folder under name; its path.
    QString Write(const QString& name, const QByteArray& text) {
        const QString path = folder_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(text), text.size());
        return path;
    }

    QTemporaryDir folder_;
};

TEST_F(SourceLinesTest, ArtSourcesWithCrLfReadAsWithLf) {
    for (const char* name :
         {"manifest.txt", "palette.txt", "cardsets.txt", "backs.txt", "backgrounds.txt"}) {
        SCOPED_TRACE(name);
        const QByteArray text = ReadAll(DataDir + "/art/" + name);
        ASSERT_FALSE(text.isEmpty());
        QStringList plain, crLf;
        QString error;
        ASSERT_TRUE(art::ReadSourceLines(Write("lf.txt", text), plain, error))
            << error.toStdString();
        ASSERT_TRUE(art::ReadSourceLines(Write("crlf.txt", WithCrLf(text)), crLf, error))
            << error.toStdString();
        EXPECT_EQ(crLf, plain);
        for (const QString& line : crLf)
            EXPECT_FALSE(line.contains('\r')) << line.toStdString();
    }
}

TEST_F(SourceLinesTest, ArtRecipesWithCrLfKeepTheirTitlesAndColours) {
    const QByteArray palette = ReadAll(DataDir + "/art/palette.txt");
    const QByteArray cardSets = ReadAll(DataDir + "/art/cardsets.txt");
    art::Palette plainPalette, crLfPalette;
    art::RecipeBook plain, crLf;
    QString error;
    ASSERT_TRUE(plainPalette.Load(Write("p-lf.txt", palette), error));
    ASSERT_TRUE(crLfPalette.Load(Write("p-crlf.txt", WithCrLf(palette)), error))
        << error.toStdString();
    ASSERT_TRUE(plain.Load(Write("c-lf.txt", cardSets), plainPalette, error));
    ASSERT_TRUE(crLf.Load(Write("c-crlf.txt", WithCrLf(cardSets)), crLfPalette, error))
        << error.toStdString();
    ASSERT_FALSE(plain.All().empty());
    ASSERT_EQ(crLf.All().size(), plain.All().size());
    for (std::size_t i = 0; i < plain.All().size(); ++i) {
        const art::Recipe& a = plain.All()[i];
        const art::Recipe& b = crLf.All()[i];
        EXPECT_EQ(b.id, a.id);
        EXPECT_EQ(b.title, a.title);
        EXPECT_FALSE(b.title.contains('\r'));
        EXPECT_EQ(b.values, a.values);
        EXPECT_EQ(b.Colour("hearts"), a.Colour("hearts")) << a.id.toStdString();
    }
}

TEST_F(SourceLinesTest, MissingArtSourceIsReported) {
    QStringList lines{"left over"};
    QString error;
    EXPECT_FALSE(art::ReadSourceLines(folder_.filePath("none.txt"), lines, error));
    EXPECT_TRUE(error.startsWith("cannot read ")) << error.toStdString();
}

TEST(SoundRecipeLinesTest, RecipesWithCrLfReadAsWithLf) {
    const QByteArray text = ReadAll(DataDir + "/sounds/sounds.txt");
    std::vector<soundgen::Recipe> plain, crLf;
    std::string error;
    ASSERT_TRUE(soundgen::ParseRecipes(text.toStdString(), plain, error)) << error;
    ASSERT_TRUE(soundgen::ParseRecipes(WithCrLf(text).toStdString(), crLf, error)) << error;
    ASSERT_FALSE(plain.empty());
    ASSERT_EQ(crLf.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(crLf[i].name, plain[i].name);
        ASSERT_EQ(crLf[i].layers.size(), plain[i].layers.size()) << plain[i].name;
        for (std::size_t k = 0; k < plain[i].layers.size(); ++k) {
            EXPECT_EQ(crLf[i].layers[k].endHz, plain[i].layers[k].endHz);
            EXPECT_EQ(crLf[i].layers[k].everyMs, plain[i].layers[k].everyMs);
            EXPECT_EQ(crLf[i].layers[k].highPassHz, plain[i].layers[k].highPassHz);
        }
    }
}

TEST(SoundRecipeLinesTest, BadLineIsCountedAlikeWithEitherLineEnd) {
    const std::string text = "# a comment\nDing tone 880 len=100\n\nBad tone 880 len=oops\n";
    std::vector<soundgen::Recipe> recipes;
    std::string plainError, crLfError;
    EXPECT_FALSE(soundgen::ParseRecipes(text, recipes, plainError));
    recipes.clear();
    EXPECT_FALSE(soundgen::ParseRecipes(WithCrLf(QByteArray::fromStdString(text)).toStdString(),
                                        recipes, crLfError));
    EXPECT_EQ(plainError.rfind("line 4: ", 0), 0u) << plainError;
    EXPECT_EQ(crLfError, plainError);
}

} // namespace
} // namespace kel
