// The player's own card backs and card sets: the picture cropper in deck and card mode,
// the card-set editor's grid, the card-set picture it writes and the names and files of
// both, on the real dialogs.
#include "customize_support.h"

#include "core/saved_games.h"
#include "customize/card_cropper.h"
#include "customize/card_set_wizard.h"
#include "customize/picture_names.h"
#include "render/card_set_choice.h"
#include "render/card_sets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace kel::testing {
namespace {

const std::string kPhoto = KEL_TEST_SOURCE_DIR "/../core/fixtures/images/PHOTO.JPEG";

// A picture of two halves, left red and right blue, so a cut shows where it came from.
QImage TwoColourPicture(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 0));
    for (int y = 0; y < size.height(); ++y)
        for (int x = size.width() / 2; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(0, 0, 255));
    return picture;
}

QImage ReadPicture(const std::string& path) {
    QImage picture;
    picture.load(QString::fromStdString(path), "BMP");
    return picture;
}

class CardPicturesTest : public CustomizeTest {
protected:
    std::string SavePicture(const QImage& picture, const std::string& name) {
        const std::string path = DataPath(name);
        EXPECT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
        return path;
    }
};

TEST_F(CardPicturesTest, NamesThatCannotBeFileNamesAreRefused) {
    struct Case {
        QString typed;
        std::string refusal;
    } cases[] = {
        {QStringLiteral("My Deck 1"), ""},
        {QStringLiteral("  Roses "), ""},
        {QStringLiteral("Jos\u00e9"), ""},
        {QStringLiteral(""), EmptyDeckNameText},
        {QStringLiteral("   "), EmptyDeckNameText},
        {QStringLiteral("../cfg"), PictureNameCharactersText},
        {QStringLiteral("a\\b"), PictureNameCharactersText},
        {QStringLiteral("what?"), PictureNameCharactersText},
        {QStringLiteral("tab\there"), PictureNameCharactersText},
        {QStringLiteral(".hidden"), PictureNameDotText},
        {QStringLiteral("\u20ac cards"), PictureNameLatin1Text},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureNameRefusal(c.typed, EmptyDeckNameText), c.refusal)
            << c.typed.toStdString();
    EXPECT_EQ(PictureNameFromTyped(QStringLiteral("  Roses ")), "Roses");
}

TEST_F(CardPicturesTest, CropperCutsTheFramedPieceWithOrWithoutTheBorder) {
    TfrmCustomizeCardSingle cropper;
    EXPECT_FALSE(cropper.btnOK->isEnabled());
    EXPECT_EQ(cropper.edtName->text(), QStringLiteral("My Deck 1"));
    ASSERT_TRUE(cropper.LoadPictureFile(
        QString::fromStdString(SavePicture(TwoColourPicture(QSize(300, 200)), "two.bmp"))));
    EXPECT_TRUE(cropper.btnOK->isEnabled());
    EXPECT_EQ(cropper.FramePosition(), QPoint(0, 0));
    const QImage& card = cropper.CardPicture;
    ASSERT_EQ(card.size(), QSize(71, 96));
    // The outer 4 pixels keep the border, the rest is the picture under the frame.
    EXPECT_EQ(card.pixel(2, 50), qRgb(255, 255, 255));
    EXPECT_EQ(card.pixel(4, 50), qRgb(255, 0, 0));
    // Moved to the middle, the frame cuts red on the left and blue on the right.
    cropper.MoveFrame(150 - 35, 50);
    cropper.UpdatePreview();
    EXPECT_EQ(card.pixel(10, 40), qRgb(255, 0, 0));
    EXPECT_EQ(card.pixel(60, 40), qRgb(0, 0, 255));
    // Without the border the whole card comes from the picture, corners rounded.
    cropper.chkNoBorder->setChecked(true);
    cropper.chkNoBorderClick();
    EXPECT_EQ(card.pixel(0, 50), qRgb(255, 0, 0));
    EXPECT_EQ(card.pixel(70, 50), qRgb(0, 0, 255));
    EXPECT_NE(card.pixel(0, 0), qRgb(255, 0, 0));
}

TEST_F(CardPicturesTest, CropperReadsJpegAndRefusesDamagedPictures) {
    TfrmCustomizeCardSingle cropper;
    ASSERT_TRUE(cropper.LoadPictureFile(QString::fromStdString(kPhoto)));
    EXPECT_EQ(cropper.Loaded.size(), QSize(16, 12));
    // A cut-short JPEG under its own name, a bitmap that is not one: told, picture kept.
    const QByteArray photo = [] {
        QFile file(QString::fromStdString(kPhoto));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    WriteFile(DataPath("cut.jpg"), photo.left(photo.size() - 40));
    WriteFile(DataPath("bad.bmp"), QByteArray("BM not a bitmap"));
    EXPECT_FALSE(cropper.LoadPictureFile(QString::fromStdString(DataPath("cut.jpg"))));
    EXPECT_FALSE(cropper.LoadPictureFile(QString::fromStdString(DataPath("bad.bmp"))));
    EXPECT_EQ(cropper.Loaded.size(), QSize(16, 12));
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{ImageNotValidText + DataPath("cut.jpg"),
                                        ImageNotValidText + DataPath("bad.bmp")}));
}

TEST_F(CardPicturesTest, ZoomScalesThePictureAsLoadedUpToFourHundredPercent) {
    TfrmCustomizeCardSingle cropper;
    cropper.PastePicture(TwoColourPicture(QSize(40, 30)));
    struct Case {
        const char* typed;
        const char* shown;
        QSize size;
    } cases[] = {
        {"200%", "200%", {80, 60}}, {"50%", "50%", {20, 15}}, {"1000%", "400%", {160, 120}},
        {"abc", "abc", {160, 120}}, {"25", "25", {10, 8}},
    };
    for (const Case& c : cases) {
        cropper.cboZoom->setCurrentText(QString::fromLatin1(c.typed));
        cropper.cboZoomChange();
        EXPECT_EQ(cropper.cboZoom->currentText().toStdString(), c.shown) << c.typed;
        EXPECT_EQ(cropper.Loaded.size(), c.size) << c.typed;
    }
    // A zoom whose picture would be too large to hold is refused with a message.
    cropper.PastePicture(TwoColourPicture(QSize(5000, 4000)));
    cropper.cboZoom->setCurrentText(QStringLiteral("400%"));
    cropper.cboZoomChange();
    EXPECT_EQ(cropper.Loaded.size(), QSize(5000, 4000));
    EXPECT_EQ(messages.Texts().back(), ZoomTooLargeText);
}

TEST_F(CardPicturesTest, DraggingMovesTheFrameAndTheCutWithinThePicture) {
    TfrmCustomizeCardSingle cropper;
    cropper.resize(700, 500);
    cropper.show();
    QCoreApplication::processEvents();
    cropper.PastePicture(TwoColourPicture(QSize(2000, 1500)));
    const QSize view = cropper.scrBoxLoaded->viewport()->size();
    ASSERT_GT(view.width(), 200);
    cropper.imgPointerMouseDown(10, 10);
    cropper.imgPointerMouseMove(60, 40); // the pointer, within the frame, moved by (50, 30)
    EXPECT_EQ(cropper.FramePosition(), QPoint(50, 30));
    cropper.imgPointerMouseMove(10, 10); // no movement relative to where it took hold
    EXPECT_EQ(cropper.FramePosition(), QPoint(50, 30));
    cropper.imgPointerMouseMove(-500, 10); // past the left edge: held at 0, nothing to scroll
    EXPECT_EQ(cropper.FramePosition(), QPoint(0, 30));
    EXPECT_EQ(cropper.scrBoxLoaded->horizontalScrollBar()->value(), 0);
    // Against the right edge the picture scrolls by 20 under the frame.
    cropper.imgPointerMouseMove(10 + view.width(), 10);
    EXPECT_EQ(cropper.scrBoxLoaded->horizontalScrollBar()->value(), 20);
    EXPECT_EQ(cropper.FramePosition().x(), view.width() - 25);
    cropper.imgPointerMouseUp();
    cropper.imgPointerMouseMove(40, 40); // released: the frame stays
    EXPECT_EQ(cropper.FramePosition().x(), view.width() - 25);
    // Enter in the zoom box zooms and leaves the window open (OK is the default button).
    cropper.cboZoom->setCurrentText(QStringLiteral("50%"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(cropper.cboZoom, &enter);
    EXPECT_TRUE(cropper.isVisible());
    EXPECT_FALSE(cropper.Saved);
    EXPECT_EQ(cropper.Loaded.size(), QSize(1000, 750));
    // The cut follows the frame over the scrolled picture (still its red half).
    EXPECT_EQ(cropper.CardPicture.pixel(30, 50), qRgb(255, 0, 0));
}

TEST_F(CardPicturesTest, TileOnlyForPicturesNotLargerThanTheFrame) {
    TfrmCustomizeCardSingle cropper;
    cropper.PastePicture(TwoColourPicture(QSize(200, 200)));
    EXPECT_FALSE(cropper.chkTile->isEnabled());
    cropper.PastePicture(TwoColourPicture(QSize(200, 50)));
    EXPECT_TRUE(cropper.chkTile->isEnabled());
    cropper.PastePicture(TwoColourPicture(QSize(20, 20)));
    ASSERT_TRUE(cropper.chkTile->isEnabled());
    cropper.chkTile->setChecked(true);
    cropper.chkTileClick();
    EXPECT_EQ(cropper.Loaded.size(), QSize(142, 192));
    EXPECT_EQ(cropper.Loaded.pixel(25, 25), qRgb(255, 0, 0)); // the second copy's left half
    EXPECT_FALSE(cropper.chkTile->isEnabled());
}

TEST_F(CardPicturesTest, DeckIsSavedInTheChosenSizeUnderACheckedName) {
    TfrmCustomizeCardSingle cropper;
    cropper.PastePicture(TwoColourPicture(QSize(300, 300)));
    cropper.cboSize->setCurrentIndex(2); // Large (85x115)
    EXPECT_EQ(cropper.FrameWidth(), 85);
    cropper.edtName->setText(QStringLiteral("  "));
    cropper.btnOKClick();
    cropper.edtName->setText(QStringLiteral("a/b"));
    cropper.btnOKClick();
    EXPECT_FALSE(cropper.Saved);
    cropper.edtName->setText(QStringLiteral("Roses"));
    cropper.btnOKClick();
    ASSERT_TRUE(cropper.Saved);
    EXPECT_EQ(cropper.SavedDeckName, "Roses");
    EXPECT_EQ(ReadPicture(CustomDeckPath("Roses")).size(), QSize(85, 115));
    // Saving again under the same name is this window's own file; another window's not.
    cropper.btnOKClick();
    TfrmCustomizeCardSingle second;
    second.PastePicture(TwoColourPicture(QSize(100, 100)));
    second.edtName->setText(QStringLiteral("Roses"));
    second.btnOKClick();
    EXPECT_FALSE(second.Saved);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{
                                    EmptyDeckNameText, PictureNameCharactersText, NameInUseText}));
}

TEST_F(CardPicturesTest, ADeckThatCannotBeWrittenIsToldAndNotSaved) {
    WriteFile(DataPath("custom decks"), QByteArray("a file where the folder should be"));
    TfrmCustomizeCardSingle cropper;
    cropper.PastePicture(TwoColourPicture(QSize(100, 100)));
    cropper.btnOKClick();
    EXPECT_FALSE(cropper.Saved);
    EXPECT_TRUE(cropper.SavedDeckName.empty());
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0].rfind(SaveErrorText, 0), 0u);
}

TEST_F(CardPicturesTest, CardModeReplacesTheCardPictureInTheSetsSize) {
    CardBitmaps[39] = QImage(59, 80, QImage::Format_RGB32);
    CardBitmaps[39].fill(Qt::white);
    TfrmCustomizeCardSingle cropper;
    cropper.CardMode = true;
    cropper.CardIndex = 39;
    cropper.SetSizeLetter('M');
    cropper.SetPreviewPicture(CardBitmaps[39]);
    cropper.SetBorderLetter('M');
    EXPECT_EQ(cropper.FrameWidth(), 59);
    EXPECT_EQ(cropper.FrameHeight(), 80);
    cropper.PastePicture(TwoColourPicture(QSize(100, 100)));
    cropper.btnOKClick();
    ASSERT_TRUE(cropper.Saved);
    EXPECT_EQ(CardBitmaps[39].size(), QSize(59, 80));
    EXPECT_EQ(CardBitmaps[39].pixel(10, 40), qRgb(255, 0, 0));
    EXPECT_FALSE(FileExists(CustomDeckPath("My Deck 1")));
}

TEST_F(CardPicturesTest, CardSetPictureLaysOutTheSuitsInThreeRowsEach) {
    std::array<QImage, 53> cards;
    for (int i = 0; i < 52; ++i) {
        cards[std::size_t(i)] = QImage(71, 96, QImage::Format_RGB32);
        cards[std::size_t(i)].fill(qRgb(i, 0, 0));
    }
    const QImage picture = BuildCardSetPicture(cards, QRect(0, 0, 71, 96));
    ASSERT_EQ(picture.size(), QSize(355, 1152));
    EXPECT_EQ(CardSetImageSizeLetter(picture.width(), picture.height()), 'B');
    struct Cell {
        int column, row;
        QRgb colour;
    } cells[] = {
        {0, 0, qRgb(0, 0, 0)},  {4, 0, qRgb(4, 0, 0)},     {0, 1, qRgb(5, 0, 0)},
        {2, 2, qRgb(12, 0, 0)}, {3, 2, CardSetFillColour}, {4, 2, CardSetFillColour},
        {0, 9, qRgb(39, 0, 0)}, {2, 11, qRgb(51, 0, 0)},   {4, 11, CardSetFillColour},
    };
    for (const Cell& c : cells)
        EXPECT_EQ(picture.pixel(c.column * 71 + 35, c.row * 96 + 48), c.colour)
            << c.column << "," << c.row;
}

TEST_F(CardPicturesTest, GridPointsFindTheirCardKingsAtTheLeft) {
    struct Case {
        int x, y, index;
    } cases[] = {
        {10, 10, 12},  // top-left corner of the king of hearts
        {81, 106, 12}, // its bottom-right corner, edges included
        {9, 10, -1},
        {82, 50, -1},                     // gaps
        {92, 10, 11},                     // queen of hearts
        {10 + 12 * 81, 10, 0},            // ace of hearts at the right
        {10 + 12 * 81, 3 * 106 + 10, 39}, // ace of spades
        {10, 4 * 106 + 10, -1},           // below the grid
    };
    for (const Case& c : cases)
        EXPECT_EQ(CardGridIndexAt(c.x, c.y, 71, 96), c.index) << c.x << "," << c.y;
    EXPECT_EQ(CardGridRect(39, 71, 96), QRect(10 + 12 * 81, 3 * 106 + 10, 71, 96));
}

TEST_F(CardPicturesTest, EditorSavesTheSetWithTheEditedCard) {
    std::string tempFile;
    {
        TfrmCustomizeCardSet editor;
        editor.CardCellRect = QRect(0, 0, 71, 96);
        editor.StartSet = "001";
        editor.StartSize = "B";
        tempFile = editor.TempFileName;
        ASSERT_FALSE(tempFile.empty());
        editor.FormShow();
        EXPECT_EQ(GetCfg(CfgCardSet), "001");
        EXPECT_EQ(CardBitmaps[39].size(), QSize(71, 96));
        editor.EditCardHook = [](TfrmCustomizeCardSet&, int index) {
            CardBitmaps[std::size_t(index)].fill(qRgb(0, 200, 0));
            return true;
        };
        editor.imgCardsBackgroundMouseDown(10 + 12 * 81 + 5, 3 * 106 + 20); // the ace of spades
        // On the grid the ace of spades is now green.
        EXPECT_EQ(editor.Grid.pixel(10 + 12 * 81 + 35, 3 * 106 + 58), qRgb(0, 200, 0));
        editor.AskNameHook = [](TfrmCustomizeCardSet&) { return std::string("Green Ace"); };
        editor.btnNextClick();
        EXPECT_TRUE(editor.Saved);
        EXPECT_EQ(editor.CardSetName, "Green Ace");
    }
    EXPECT_FALSE(FileExists(tempFile));
    const QImage set = ReadPicture(CustomCardSetPath("Green Ace"));
    ASSERT_EQ(set.size(), QSize(355, 1152));
    EXPECT_EQ(set.pixel(35, 9 * 96 + 48), qRgb(0, 200, 0));
    EXPECT_NE(set.pixel(35, 48), qRgb(0, 200, 0));
    char letter = ' ';
    SetCfg(CfgCustomCardSet, "Y");
    SetCfg(CfgAddOnCardSet, "N");
    EXPECT_TRUE(ProbeCardSetImage(CustomCardSetPath("Green Ace"), letter));
    EXPECT_EQ(letter, 'B');
}

TEST_F(CardPicturesTest, ACardSetThatCannotBeStoredIsToldAndNoNameReturned) {
    WriteFile(DataPath("custom card sets"), QByteArray("a file where the folder should be"));
    TfrmCustomizeCardSet editor;
    editor.CardCellRect = QRect(0, 0, 71, 96);
    editor.StartSet = "001";
    editor.StartSize = "B";
    editor.FormShow();
    editor.AskNameHook = [](TfrmCustomizeCardSet&) { return std::string("Lost"); };
    editor.btnNextClick();
    EXPECT_FALSE(editor.Saved);
    EXPECT_TRUE(editor.CardSetName.empty());
    ASSERT_FALSE(messages.Texts().empty());
    EXPECT_EQ(messages.Texts().back().rfind(SaveErrorText, 0), 0u);
    EXPECT_TRUE(FileExists(editor.TempFileName)); // the edits are still there to save
}

TEST_F(CardPicturesTest, NameStepRefusesEmptyBadAndTakenNames) {
    WritePicture(DataPath("custom card sets/Taken.crs"), QSize(355, 1152));
    TfrmCustomizeCardSetSave step3;
    EXPECT_EQ(step3.edtName->text(), QStringLiteral("My Card Set 1"));
    for (const char* typed : {"", "taken", "x:y"}) {
        step3.edtName->setText(QString::fromLatin1(typed));
        step3.btnFinishClick();
        EXPECT_FALSE(step3.Confirmed) << typed;
    }
    step3.edtName->setText(QStringLiteral("Fresh"));
    step3.btnFinishClick();
    EXPECT_TRUE(step3.Confirmed);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{EmptyCardSetNameText, NameInUseText,
                                                          PictureNameCharactersText}));
}

TEST_F(CardPicturesTest, InstalledDialogsEnableTheCustomizeButtons) {
    InstallCardPictureDialogs();
    EXPECT_TRUE(static_cast<bool>(InstalledCustomizeHooks().AddCardSet));
    EXPECT_TRUE(static_cast<bool>(InstalledCustomizeHooks().AddDeck));
}

} // namespace
} // namespace kel::testing
