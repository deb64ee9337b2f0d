// The game comments: the rich-text subset written and read back byte for byte, files it
// cannot read as its own opened as plain text (and left alone unless the player edits
// them), the comment files' names, and the dialog's list, tool bar and saving.
#include "shell/comments.h"

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_service.h"
#include "shell/rtf_text.h"

#include "test_application.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace kel {
namespace {

RichDocument BoldSample() {
    RichDocument document;
    document.Paragraphs.push_back({{"Won it in ", false, false, false},
                                   {"three", true, false, false},
                                   {" tries {again} \\ caf\xE9", false, true, true}});
    document.Paragraphs.push_back({});
    document.Paragraphs.push_back({{"\tlast", true, true, false}});
    return document;
}

TEST(RtfText, TheSubsetWritesAndReadsBackByteForByte) {
    const std::string bytes = WriteRtf(BoldSample());
    EXPECT_EQ(bytes.rfind("{\\rtf1\\ansi", 0), 0u);
    EXPECT_NE(bytes.find("\\b three\\b0 \\i \\ul  tries \\{again\\} \\\\ caf\\'e9\\par\r\n"),
              std::string::npos)
        << bytes;
    for (unsigned char c : bytes)
        EXPECT_LT(c, 0x80) << "high Latin-1 is escaped";

    RichDocument back;
    std::string plain;
    ASSERT_TRUE(ReadRtf(bytes, back, plain));
    EXPECT_EQ(back.PlainText(), BoldSample().PlainText());
    EXPECT_EQ(WriteRtf(back), bytes);
    ASSERT_EQ(back.Paragraphs.size(), 3u);
    EXPECT_TRUE(back.Paragraphs[0][1].Bold);
    EXPECT_TRUE(back.Paragraphs[2][0].Italic);
}

TEST(RtfText, FilesOutsideTheSubsetOpenAsPlainText) {
    struct Case {
        std::string bytes;
        std::string plain;
    } cases[] = {
        // A foreign writer's colours and Unicode: the text without its formatting.
        {"{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;}\\cf1 Red \\u8364? sign\\par "
         "two\\par}",
         "Red ? sign\ntwo"},
        // Cut off in the middle.
        {WriteRtf(BoldSample()).substr(0, 120), ""},
        // A bad escape: its characters stay as text.
        {"{\\rtf1 bad \\'zz escape}", "bad zz escape"},
        // No RTF at all: the bytes as they stand.
        {"plain notes\r\nsecond line", "plain notes\nsecond line"},
    };
    for (const Case& c : cases) {
        RichDocument document;
        std::string plain;
        EXPECT_FALSE(ReadRtf(c.bytes, document, plain)) << c.bytes;
        if (!c.plain.empty()) {
            EXPECT_EQ(plain, c.plain) << c.bytes;
        }
    }
    // The truncated file still shows what came before the cut.
    RichDocument document;
    std::string plain;
    ReadRtf(WriteRtf(BoldSample()).substr(0, WriteRtf(BoldSample()).find("tries") + 5), document,
            plain);
    EXPECT_EQ(plain, "Won it in three tries");
}

TEST(RtfText, DamagedFilesNeverStopTheReader) {
    const std::string original = WriteRtf(BoldSample());
    std::mt19937 random(5937u);
    const std::string alphabet = std::string("{}\\'*0a9 \r\n") + '\0' + char(0xFF);
    for (std::size_t length = 0; length <= original.size(); ++length) {
        RichDocument document;
        std::string plain;
        ReadRtf(original.substr(0, length), document, plain);
    }
    for (int i = 0; i < 1000; ++i) {
        std::string copy = original;
        for (int c = 0; c < 4; ++c)
            copy[random() % copy.size()] = alphabet[random() % alphabet.size()];
        RichDocument document;
        std::string plain;
        if (ReadRtf(copy, document, plain)) WriteRtf(document);
    }
}

TEST(CommentFiles, NamesAreMadeSafeForTheFolder) {
    EXPECT_EQ(SafeFileNamePart("Baker's Dozen"), "Baker's Dozen");
    EXPECT_EQ(SafeFileNamePart("../a/b\\c:d*e?f\"g<h>i|j\tk"), ".._a_b_c_d_e_f_g_h_i_j_k");
    DataFolderPath = "/data/";
    EXPECT_EQ(CommentFilePath("Klondike   "), "/data/Comments_Klondike.rtf");
    EXPECT_EQ(CommentFilePath("../../etc/passwd"), "/data/Comments_.._.._etc_passwd.rtf");
    EXPECT_EQ(CommentFilePath("  "), "");
}

class CommentsDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::TestApplication();
        ResetCoreGlobals();
        ASSERT_TRUE(data_.isValid());
        ProgramFolderPath = std::string(KEL_PROGRAM_DIR "/");
        ASSERT_TRUE(MainGame.LoadGameList());
        DataFolderPath = data_.path().toStdString() + "/";
        SetCfg(CfgGameNumber, "0000");
        SetCfg(CfgDealNumber, "0000000000123");
        SetMessageService(&messages_);
    }
    void TearDown() override {
        SetMessageService(nullptr);
        ResetCoreGlobals();
    }
    std::string Read(const std::string& name) const {
        QFile file(data_.path() + "/" + QString::fromStdString(name));
        if (!file.open(QIODevice::ReadOnly)) return "<missing>";
        const QByteArray bytes = file.readAll();
        return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    void Write(const std::string& name, const std::string& bytes) const {
        QFile file(data_.path() + "/" + QString::fromStdString(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    // Replaces the editor's text the way typing does (the document counts as changed).
    static void Type(TfrmComments& dialog, const char* text) {
        QTextCursor cursor(dialog.rchEdit->document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(QString::fromLatin1(text));
    }
    int IndexOf(const TfrmComments& dialog, const char* game) const {
        return dialog.cboGames->findText(QString::fromLatin1(game));
    }

    class Quiet : public MessageService {
    public:
        void Info(const std::string& text) override { infos.push_back(text); }
        std::vector<std::string> infos;
    } messages_;
    QTemporaryDir data_;
};

TEST_F(CommentsDialogTest, ABoldCommentSurvivesSaveAndReload) {
    {
        TfrmComments dialog;
        EXPECT_EQ(dialog.windowTitle(), " Comments");
        EXPECT_EQ(dialog.CommentGame(), "Klondike");
        EXPECT_EQ(dialog.cboGames->currentText(), "Klondike");
        dialog.SetEditorDocument(BoldSample());
        dialog.rchEdit->document()->setModified(true);
        dialog.btnCloseClick();
    }
    const std::string saved = Read("Comments_Klondike.rtf");
    EXPECT_EQ(saved, WriteRtf(BoldSample()));
    {
        TfrmComments dialog;
        EXPECT_FALSE(dialog.ShowsPlainText());
        EXPECT_EQ(WriteRtf(dialog.EditorDocument()), saved);
        // Saved again unchanged, or after a change undone, the bytes stay the same.
        dialog.rchEdit->document()->setModified(true);
        ASSERT_TRUE(dialog.SaveComments());
    }
    EXPECT_EQ(Read("Comments_Klondike.rtf"), saved);
    // The game is marked in the list.
    TfrmComments dialog;
    EXPECT_TRUE(dialog.cboGames->itemData(IndexOf(dialog, "Klondike"), CommentMarkRole).toBool());
    EXPECT_FALSE(dialog.cboGames->itemData(IndexOf(dialog, "FreeCell"), CommentMarkRole).toBool());
}

TEST_F(CommentsDialogTest, TheBoldButtonStylesTheSelection) {
    TfrmComments dialog;
    dialog.rchEdit->setPlainText("one two");
    QTextCursor cursor = dialog.rchEdit->textCursor();
    cursor.setPosition(4);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    dialog.rchEdit->setTextCursor(cursor);
    dialog.tbBold->click();
    EXPECT_TRUE(dialog.tbBold->isChecked());
    const RichDocument document = dialog.EditorDocument();
    ASSERT_EQ(document.Paragraphs.size(), 1u);
    ASSERT_EQ(document.Paragraphs[0].size(), 2u);
    EXPECT_EQ(document.Paragraphs[0][1].Text, "two");
    EXPECT_TRUE(document.Paragraphs[0][1].Bold);
    // The three style buttons form one group: pressing another raises bold.
    dialog.tbItalic->click();
    EXPECT_FALSE(dialog.tbBold->isChecked());
    EXPECT_TRUE(dialog.tbItalic->isChecked());
    dialog.tbItalic->click();
    EXPECT_FALSE(dialog.tbItalic->isChecked());
}

TEST_F(CommentsDialogTest, InsertsGoAtTheEndAndAnEmptiedCommentDeletesItsFile) {
    Write("Comments_Klondike.rtf", WriteRtf(BoldSample()));
    TfrmComments dialog;
    QTextCursor start = dialog.rchEdit->textCursor();
    start.setPosition(0);
    dialog.rchEdit->setTextCursor(start);
    dialog.tbGameNumberClick();
    EXPECT_TRUE(dialog.rchEdit->toPlainText().endsWith("\n[Game number = 0000000000123]"));
    dialog.tbDateTimeClick();
    EXPECT_TRUE(dialog.rchEdit->toPlainText().split('\n').last().startsWith("[Date: "));

    // Clear: asked first; the file goes at the next save.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text().toStdString(), "Delete all comments for the game: Klondike?");
        box->button(QMessageBox::Ok)->click();
    });
    dialog.tbCancelClick();
    EXPECT_TRUE(dialog.rchEdit->toPlainText().isEmpty());
    EXPECT_NE(Read("Comments_Klondike.rtf"), "<missing>");
    dialog.btnCloseClick();
    EXPECT_EQ(Read("Comments_Klondike.rtf"), "<missing>");
    EXPECT_FALSE(dialog.cboGames->itemData(IndexOf(dialog, "Klondike"), CommentMarkRole).toBool());
}

TEST_F(CommentsDialogTest, ChoosingAnotherGameSavesTheCommentFirst) {
    TfrmComments dialog;
    Type(dialog, "notes on Klondike");
    dialog.cboGames->setCurrentIndex(IndexOf(dialog, "FreeCell"));
    EXPECT_EQ(dialog.CommentGame(), "FreeCell");
    EXPECT_TRUE(dialog.rchEdit->toPlainText().isEmpty());
    RichDocument document;
    std::string plain;
    ASSERT_TRUE(ReadRtf(Read("Comments_Klondike.rtf"), document, plain));
    EXPECT_EQ(document.PlainText(), "notes on Klondike");

    // Closed with the window's close box, nothing is saved.
    Type(dialog, "notes on FreeCell");
    dialog.close();
    EXPECT_EQ(Read("Comments_FreeCell.rtf"), "<missing>");
}

TEST_F(CommentsDialogTest, ADamagedFileOpensAsTextAndStaysUnlessChanged) {
    const std::string damaged = WriteRtf(BoldSample()).substr(0, 150);
    Write("Comments_Klondike.rtf", damaged);
    {
        TfrmComments dialog;
        EXPECT_TRUE(dialog.ShowsPlainText());
        EXPECT_TRUE(dialog.rchEdit->toPlainText().startsWith("Won it in three"));
        dialog.btnCloseClick();
    }
    EXPECT_EQ(Read("Comments_Klondike.rtf"), damaged);
    {
        TfrmComments dialog;
        QTextCursor(dialog.rchEdit->document()).insertText("fixed: ");
        dialog.btnCloseClick();
    }
    RichDocument document;
    std::string plain;
    ASSERT_TRUE(ReadRtf(Read("Comments_Klondike.rtf"), document, plain));
    EXPECT_EQ(document.PlainText().rfind("fixed: Won it in three", 0), 0u);
}

TEST_F(CommentsDialogTest, AFileThatCannotBeWrittenKeepsTheDialogOpen) {
    TfrmComments dialog;
    // A folder in the comment file's place cannot be replaced by a file.
    ASSERT_TRUE(QDir(data_.path()).mkdir("Comments_Klondike.rtf"));
    Type(dialog, "kept");
    dialog.show();
    dialog.btnCloseClick();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(messages_.infos.size(), 1u);
    EXPECT_NE(messages_.infos[0].find("Comments_Klondike.rtf"), std::string::npos);
    // The game stays chosen with its text until it can be written.
    dialog.cboGames->setCurrentIndex(IndexOf(dialog, "FreeCell"));
    EXPECT_EQ(dialog.CommentGame(), "Klondike");
    EXPECT_EQ(dialog.cboGames->currentText(), "Klondike");
    EXPECT_EQ(dialog.rchEdit->toPlainText(), "kept");
}

} // namespace
} // namespace kel
