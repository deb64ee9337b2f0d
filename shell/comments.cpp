#include "shell/comments.h"

#include "core/cfg_record.h"
#include "core/data_folder.h"
#include "core/file_writes.h"
#include "core/games_dat_format.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/qt_text.h"
#include "core/wide_text.h"
#include "shell/help_viewer.h"
#include "shell/res_image.h"
#include "shell/rtf_text.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTime>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kel {

namespace {

constexpr char kFilePrefix[] = "Comments_";
constexpr char kFileSuffix[] = ".rtf";
constexpr QChar kLineSeparator(0x2028);
constexpr QChar kParagraphSeparator(0x2029);
constexpr int kListRows = 11;

QIcon MarkIcon(bool marked) {
    static const QPixmap mark = LoadResSeeThrough("COMMENT_YES");
    if (marked && !mark.isNull()) return QIcon(mark);
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

} // namespace

// ---- the comment files ----

std::string SafeFileNamePart(const std::string& name) {
    std::string safe = name;
    for (char& ch : safe) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 32 || c == 127 || !IsValidFileName(std::string(1, ch))) ch = '_';
    }
    return safe;
}

std::string CommentFilePath(const std::string& gameName) {
    const std::string name = TrimRightSpaces(gameName);
    if (name.empty()) return {};
    return ResolveFileInFolder(DataFolderPath, kFilePrefix + SafeFileNamePart(name) + kFileSuffix);
}

bool HasComment(const std::string& gameName) {
    const std::string path = CommentFilePath(gameName);
    return !path.empty() && FileExists(path);
}

// ---- the dialog ----

TfrmComments::TfrmComments(QWidget* owner) : C_TAdvancedForm(owner) {
    setObjectName(QStringLiteral("frmComments"));
    setWindowTitle(QString::fromLatin1(CommentsCaption));
    setProperty(HelpContextProperty, CommentsEditorHelpContext);
    auto* layout = new QVBoxLayout(this);

    auto* label = new QLabel(QStringLiteral("&Comment for solitaire:"), this);
    cboGames = new QComboBox(this);
    cboGames->setObjectName(QStringLiteral("cboGames"));
    cboGames->setMaxVisibleItems(kListRows);
    cboGames->setProperty(HelpContextProperty, CommentsGameListHelpContext);
    label->setBuddy(cboGames);
    layout->addWidget(label);
    layout->addWidget(cboGames);

    auto* bar = new QToolBar(this);
    bar->setIconSize(QSize(18, 18));
    auto tool = [this, bar](const char* name, const char* hint, const char* picture,
                            void (TfrmComments::*handler)()) {
        auto* button = new QToolButton(bar);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(QString::fromLatin1(hint));
        button->setAutoRaise(true);
        const QPixmap pixmap = LoadResSeeThrough(picture);
        if (pixmap.isNull())
            button->setText(QString::fromLatin1(hint).left(1));
        else
            button->setIcon(QIcon(pixmap));
        connect(button, &QToolButton::clicked, this, [this, handler] { (this->*handler)(); });
        bar->addWidget(button);
        return button;
    };
    tbDateTime =
        tool("tbDateTime", "Insert Date/Time", "COMMENT_DATETIME", &TfrmComments::tbDateTimeClick);
    tbGameNumber = tool("tbGameNumber", "Insert Game number", "COMMENT_GAMENUMBER",
                        &TfrmComments::tbGameNumberClick);
    tbCancel = tool("tbCancel", "Clear comment", "COMMENT_CLEAR", &TfrmComments::tbCancelClick);
    bar->addSeparator();
    tbBold = tool("tbBold", "Bold", "COMMENT_BOLD", &TfrmComments::tbBoldClick);
    tbItalic = tool("tbItalic", "Italic", "COMMENT_ITALIC", &TfrmComments::tbItalicClick);
    tbUnderline =
        tool("tbUnderline", "Underline", "COMMENT_UNDERLINE", &TfrmComments::tbUnderlineClick);
    for (QToolButton* style : {tbBold, tbItalic, tbUnderline})
        style->setCheckable(true);
    layout->addWidget(bar);

    rchEdit = new QTextEdit(this);
    rchEdit->setObjectName(QStringLiteral("rchEdit"));
    rchEdit->setAcceptRichText(false); // pasted text takes the comment's own styles
    rchEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rchEdit->setProperty(HelpContextProperty, CommentsEditorHelpContext);
    layout->addWidget(rchEdit, 1);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    btnClose->setAutoDefault(false);
    btnClose->setProperty(HelpContextProperty, CommentsCloseHelpContext);
    connect(btnClose, &QPushButton::clicked, this, &TfrmComments::btnCloseClick);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    resize(460, 380);

    FillGames();
    connect(cboGames, &QComboBox::currentIndexChanged, this, [this] { cboGamesChange(); });
    LoadComments();
    // The attributes of what is typed from now on.
    rchEdit->setFont(QFont(QString::fromLatin1(RichTextFontName), RichTextFontPoints));
    QTextCharFormat typing;
    typing.setFont(rchEdit->font());
    rchEdit->setCurrentCharFormat(typing);
    // The player opens the dialog to write: the editor has the keyboard.
    rchEdit->setFocus();
}

void TfrmComments::FillGames() {
    LineList names;
    const int current = CurrentGameNumber();
    int selected = -1;
    MainGame.FillGameNamesList(names, current, selected);
    const QSignalBlocker quiet(cboGames);
    cboGames->clear();
    for (const std::string& name : names) {
        const std::string shown = TrimRightSpaces(name);
        const bool marked = HasComment(shown);
        cboGames->addItem(MarkIcon(marked), ToQ(shown));
        cboGames->setItemData(cboGames->count() - 1, marked, CommentMarkRole);
    }
    // Without a current game the list's first game is chosen.
    cboGames->setCurrentIndex(selected >= 0 ? selected : (cboGames->count() > 0 ? 0 : -1));
    shownIndex_ = cboGames->currentIndex();
}

void TfrmComments::RefreshMark(int index) {
    if (index < 0 || index >= cboGames->count()) return;
    const bool marked = HasComment(FromQ(cboGames->itemText(index)));
    cboGames->setItemIcon(index, MarkIcon(marked));
    cboGames->setItemData(index, marked, CommentMarkRole);
}

void TfrmComments::LoadComments() {
    commentGame_ = cboGames->currentIndex() < 0 ? std::string() : FromQ(cboGames->currentText());
    plainText_ = false;
    rchEdit->clear();
    const std::string path = CommentFilePath(commentGame_);
    if (!path.empty() && FileExists(path)) {
        QFile file(ToQ(path));
        if (!file.open(QIODevice::ReadOnly)) {
            ShowInfo("Open error: " + path);
        } else {
            const QByteArray bytes = file.readAll();
            RichDocument document;
            std::string plain;
            if (ReadRtf(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                        document, plain)) {
                SetEditorDocument(document);
            } else {
                plainText_ = true;
                rchEdit->setPlainText(ToQ(plain));
            }
        }
    }
    rchEdit->document()->setModified(false);
}

bool TfrmComments::SaveComments() {
    if (commentGame_.empty() || !rchEdit->document()->isModified()) return true;
    const std::string path = CommentFilePath(commentGame_);
    const RichDocument document = EditorDocument();
    if (document.PlainText().empty()) {
        QFile::remove(ToQ(path)); // a file that will not go stays; nothing else to do
    } else {
        if (ReplaceFileContent(path, WriteRtf(document)) != FileWriteFault::None) {
            ShowInfo("Cannot write the file: " + path);
            return false;
        }
    }
    rchEdit->document()->setModified(false);
    plainText_ = false;
    for (int i = 0; i < cboGames->count(); ++i)
        if (FromQ(cboGames->itemText(i)) == commentGame_) RefreshMark(i);
    return true;
}

void TfrmComments::cboGamesChange() {
    if (!SaveComments()) {
        // The comment stays with its game until it can be written.
        const QSignalBlocker quiet(cboGames);
        cboGames->setCurrentIndex(shownIndex_);
        return;
    }
    shownIndex_ = cboGames->currentIndex();
    LoadComments();
}

void TfrmComments::btnCloseClick() {
    if (SaveComments()) accept();
}

void TfrmComments::keyPressEvent(QKeyEvent* e) {
    // Close is also the cancel button: Escape saves and closes as it does.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        btnCloseClick();
        return;
    }
    C_TAdvancedForm::keyPressEvent(e);
}

void TfrmComments::AppendLine(const std::string& line) {
    QTextCursor cursor(rchEdit->document());
    cursor.movePosition(QTextCursor::End);
    if (!rchEdit->document()->isEmpty()) cursor.insertBlock();
    QTextCharFormat plain;
    plain.setFont(rchEdit->font());
    cursor.insertText(ToQ(line), plain);
    rchEdit->document()->setModified(true);
}

void TfrmComments::tbGameNumberClick() {
    AppendLine("[Game number = " + TrimRightSpaces(GetCfg(CfgDealNumber)) + "]");
}

void TfrmComments::tbDateTimeClick() {
    const QLocale locale;
    AppendLine(FromQ("[Date: " + locale.toString(QDate::currentDate(), QLocale::LongFormat) +
                     " - Time: " + locale.toString(QTime::currentTime(), QLocale::ShortFormat) +
                     "]"));
}

void TfrmComments::tbCancelClick() {
    const std::string game =
        cboGames->currentIndex() < 0 ? std::string() : FromQ(cboGames->currentText());
    const QMessageBox::StandardButton answer = QMessageBox::warning(
        this, windowTitle(), ToQ("Delete all comments for the game: " + game + "?"),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer != QMessageBox::Ok) return;
    rchEdit->clear();
    rchEdit->document()->setModified(true);
}

void TfrmComments::StyleButtonClick(QToolButton* button) {
    if (button->isChecked())
        for (QToolButton* other : {tbBold, tbItalic, tbUnderline})
            if (other != button) other->setChecked(false);
    QTextCharFormat format;
    const bool on = button->isChecked();
    if (button == tbBold) format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    if (button == tbItalic) format.setFontItalic(on);
    if (button == tbUnderline) format.setFontUnderline(on);
    // The selection when there is one, else what is typed next.
    rchEdit->mergeCurrentCharFormat(format);
    rchEdit->setFocus();
}

void TfrmComments::tbBoldClick() {
    StyleButtonClick(tbBold);
}

void TfrmComments::tbItalicClick() {
    StyleButtonClick(tbItalic);
}

void TfrmComments::tbUnderlineClick() {
    StyleButtonClick(tbUnderline);
}

RichDocument TfrmComments::EditorDocument() const {
    RichDocument document;
    for (QTextBlock block = rchEdit->document()->begin(); block.isValid(); block = block.next()) {
        document.Paragraphs.emplace_back();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            const QTextCharFormat format = fragment.charFormat();
            const QString text = fragment.text();
            qsizetype start = 0;
            // A line break inside a paragraph starts a new one: the file knows paragraphs only.
            for (qsizetype i = 0; i <= text.size(); ++i) {
                if (i < text.size() && text[i] != kLineSeparator && text[i] != kParagraphSeparator)
                    continue;
                const QString piece = text.mid(start, i - start).remove(QChar(0xFFFC));
                if (!piece.isEmpty()) {
                    RichParagraph& paragraph = document.Paragraphs.back();
                    RichRun run{FromQ(piece), format.fontWeight() >= QFont::Bold,
                                format.fontItalic(), format.fontUnderline()};
                    if (!paragraph.empty() && paragraph.back().SameFormat(run))
                        paragraph.back().Text += run.Text;
                    else
                        paragraph.push_back(run);
                }
                if (i < text.size()) document.Paragraphs.emplace_back();
                start = i + 1;
            }
        }
    }
    // An editor with nothing in it holds no paragraph.
    if (document.PlainText().empty()) document.Paragraphs.clear();
    return document;
}

void TfrmComments::SetEditorDocument(const RichDocument& document) {
    rchEdit->clear();
    QTextCursor cursor(rchEdit->document());
    const QFont font(QString::fromLatin1(RichTextFontName), RichTextFontPoints);
    for (std::size_t p = 0; p < document.Paragraphs.size(); ++p) {
        if (p > 0) cursor.insertBlock();
        for (const RichRun& run : document.Paragraphs[p]) {
            QTextCharFormat format;
            format.setFont(font);
            format.setFontWeight(run.Bold ? QFont::Bold : QFont::Normal);
            format.setFontItalic(run.Italic);
            format.setFontUnderline(run.Underline);
            cursor.insertText(ToQ(run.Text), format);
        }
    }
}

} // namespace kel
