#include "stats/clear_values_dialogs.h"

#include "core/cfg_record.h"
#include "core/data_folder.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/message_service.h"
#include "core/shell_service.h"
#include "shell/help_viewer.h"
#include "stats/players.h"
#include "stats/record_pictures.h"
#include "stats/series_widgets.h"
#include "stats/stat_files.h"
#include "stats/stat_log.h"
#include "stats/stat_records.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace kel {

namespace {

constexpr const char* AllPlayersItem = "[All players]";
constexpr const char* AllGamesItem = "[All games]";

QLabel* WrappedLabel(const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setWordWrap(true);
    return label;
}

QLabel* NoteLabel(QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("Note"), parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QLabel* PictureLabel(QWidget* parent) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(QStringLiteral("imgPicture"));
    picture->setPixmap(ClearValuesPicture());
    return picture;
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// One page of the description: its lines, a "Note" before the marked one.
QWidget* DescriptionPage(std::initializer_list<const char*> lines, int noteBefore = -1) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    int index = 0;
    for (const char* line : lines) {
        if (index == noteBefore) layout->addWidget(NoteLabel(page));
        layout->addWidget(WrappedLabel(line, page));
        ++index;
    }
    layout->addStretch();
    return page;
}

// The number of records to keep, with its text field open to the dialog: the dialog
// checks every edit of the text, also one that leaves no number at all.
class KeepCountBox : public QSpinBox {
public:
    using QSpinBox::lineEdit;
    using QSpinBox::QSpinBox;
};

// After a clearing: the windows and the chooser's won and lost marks show what is left.
void RefreshAfterClearing(QWidget* dialog) {
    dialog->repaint();
    Shell().UpdateAllWindows();
    Shell().RefreshChooserMarks();
}

} // namespace

// ---- Clear values ----

TfrmClearValues::TfrmClearValues(QWidget* owner) : C_TAdvancedForm(owner) {
    setObjectName(QStringLiteral("frmClearValues"));
    setWindowTitle(QStringLiteral("Clear values"));
    setProperty(HelpContextProperty, ClearValuesHelpContext);

    auto* choice = new QGroupBox(QStringLiteral("Clear values "), this);
    rbAll = new QRadioButton(QStringLiteral("&All values (Statistics, Hi-Scores, Log, Series)"),
                             choice);
    rbAll->setObjectName(QStringLiteral("rbAll"));
    rbSelect = new QRadioButton(QStringLiteral("&Select values"), choice);
    rbSelect->setObjectName(QStringLiteral("rbSelect"));
    cboSelect = new QComboBox(choice);
    cboSelect->setObjectName(QStringLiteral("cboSelect"));
    cboSelect->addItems({QStringLiteral("Statistics values only"),
                         QStringLiteral("Hi-Scores values only"), QStringLiteral("Log values only"),
                         QStringLiteral("Series values only")});
    auto* choiceLayout = new QGridLayout(choice);
    choiceLayout->addWidget(rbAll, 0, 0, 1, 2);
    choiceLayout->addWidget(rbSelect, 1, 0);
    choiceLayout->addWidget(cboSelect, 1, 1);

    auto* description = new QGroupBox(QStringLiteral("Description "), this);
    nbkClearValues = new QStackedWidget(description);
    nbkClearValues->setObjectName(QStringLiteral("nbkClearValues"));
    nbkClearValues->addWidget(DescriptionPage(
        {"This clear all values (Statistics, Hi-Scores, Log, Series) for all players and all "
         "games.",
         "Your Overall Scores will also be cleared."},
        1));
    nbkClearValues->addWidget(DescriptionPage(
        {"This clear Statistics values only.",
         "By pressing OK you can select the Player(s) and the game(s) to delete."}));
    nbkClearValues->addWidget(DescriptionPage(
        {"This clear Hi-Scores values only.", "Your Overall Score will be calculate again.",
         "By pressing OK you can select the Player(s) and the game(s) to delete."},
        1));
    nbkClearValues->addWidget(
        DescriptionPage({"This clear Log records only.",
                         "By pressing OK you can select the parameters for the "
                         "delete.",
                         "All the other Statistics values will be saved."}));
    nbkClearValues->addWidget(DescriptionPage({"This clear Series values only.",
                                               "All the other Statistics values will be saved.",
                                               "Press OK to continue."}));
    nbkClearValues->setMinimumSize(300, 110);
    auto* descriptionLayout = new QVBoxLayout(description);
    descriptionLayout->addWidget(nbkClearValues);

    btnOK = Button("btnOK", "OK", this);
    btnOK->setDefault(true);
    btncancel = Button("btncancel", "Cancel", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btncancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(choice);
    layout->addWidget(description);
    layout->addLayout(buttons);

    rbAll->setChecked(true);
    cboSelect->setCurrentIndex(0);
    connect(rbAll, &QRadioButton::clicked, this, [this] { UpdateClearPage(); });
    connect(rbSelect, &QRadioButton::clicked, this, [this] { UpdateClearPage(); });
    connect(cboSelect, &QComboBox::currentIndexChanged, this, [this] { UpdateClearPage(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btncancel, &QPushButton::clicked, this, &QDialog::reject);
    UpdateClearPage();
}

void TfrmClearValues::UpdateClearPage() {
    const bool all = rbAll->isChecked();
    nbkClearValues->setCurrentIndex(all ? 0 : cboSelect->currentIndex() + 1);
    cboSelect->setEnabled(!all);
}

void TfrmClearValues::btnOKClick() {
    if (rbAll->isChecked()) {
        if (!Messages().ConfirmYesNo("Are you sure you want to clear the Statistics, the "
                                     "Hi-Scores, Log, Series and the Overall Score for all "
                                     "players and all games?"))
            return;
        if (!Messages().WarnYesNo(std::string("Please confirm to delete ALL your values ") + "\r" +
                                  "(Statistics, Hi-Scores, Log, Overall Score, Series) " + "\r" +
                                  "for all players and all games."))
            return;
        const std::string folder = DataFolderPath;
        DeleteStatistics(folder, "0000", std::string(), true, true);
        ResetSessionCounters();
        ClearHiScores(folder, "0000", std::string(), "01", true, true);
        ClearSeriesScores(false);
        DeleteProgressFiles();
        ShowInfo("Statistics, Hi-Scores, Log, Overall Score and Series have been cleared.");
    } else {
        switch (cboSelect->currentIndex()) {
        case 0:
            ShowDeleteStatistics(this, ClearMode::Statistics);
            break;
        case 1:
            ShowDeleteStatistics(this, ClearMode::HiScores);
            break;
        case 2:
            ShowDeleteStatisticsLog(this);
            break;
        default:
            if (!ClearSeriesScores(true)) return;
            break;
        }
    }
    RefreshAfterClearing(this);
    accept();
}

void TfrmClearValues::done(int result) {
    C_TAdvancedForm::done(result);
    repaint();
    Shell().UpdateAllWindows();
}

// ---- Clear statistics / hi-scores ----

TfrmStatisDelete::TfrmStatisDelete(ClearMode mode, QWidget* owner)
    : C_TAdvancedForm(owner), mode_(mode) {
    setObjectName(QStringLiteral("frmStatisDelete"));
    setProperty(HelpContextProperty, DeleteStatisticsHelpContext);

    grbClear = new QGroupBox(QStringLiteral("Clear "), this);
    grbClear->setObjectName(QStringLiteral("grbClear"));
    cboPlayers = new QComboBox(grbClear);
    cboPlayers->setObjectName(QStringLiteral("cboPlayers"));
    cboPlayers->setMaxVisibleItems(10);
    cboGames = new QComboBox(grbClear);
    cboGames->setObjectName(QStringLiteral("cboGames"));
    cboGames->setMaxVisibleItems(10);
    cboGames->setMinimumContentsLength(24);
    lblClear =
        new QLabel(QStringLiteral("Select (All players) and (All games) to delete all"), grbClear);
    lblClear->setObjectName(QStringLiteral("lblClear"));
    lblClear->setWordWrap(true);
    auto* grid = new QGridLayout(grbClear);
    grid->addWidget(new QLabel(QStringLiteral("For player:"), grbClear), 0, 0);
    grid->addWidget(cboPlayers, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("For game:"), grbClear), 1, 0);
    grid->addWidget(cboGames, 1, 1);
    grid->addWidget(NoteLabel(grbClear), 2, 0, Qt::AlignTop);
    grid->addWidget(lblClear, 2, 1);

    btnOK = Button("btnOK", "OK", this);
    btnAnnulla = Button("btnAnnulla", "Cancel", this);
    btnAnnulla->setDefault(true);
    btnAiuto = Button("btnAiuto", "&?", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnAnnulla);
    buttons->addWidget(btnAiuto);
    auto* top = new QHBoxLayout;
    top->addWidget(PictureLabel(this), 0, Qt::AlignTop);
    top->addWidget(grbClear, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAiuto, &QPushButton::clicked, this, [this] { ShowDialogHelp(this); });
}

void TfrmStatisDelete::showEvent(QShowEvent* event) {
    C_TAdvancedForm::showEvent(event);
    if (shown_) return;
    shown_ = true;
    FormShow();
}

void TfrmStatisDelete::FormShow() {
    const bool statistics = mode_ == ClearMode::Statistics;
    setWindowTitle(statistics ? QStringLiteral("Clear statistics")
                              : QStringLiteral("Clear Hi-Scores"));
    const QString kind = statistics ? QStringLiteral(" statistics") : QStringLiteral(" Hi-Scores");
    grbClear->setTitle(Latin1Text(TrimRightSpaces(Latin1Bytes(grbClear->title()))) + kind);
    lblClear->setText(Latin1Text(TrimRightSpaces(Latin1Bytes(lblClear->text()))) + kind +
                      QStringLiteral("."));
}

void TfrmStatisDelete::btnOKClick() {
    const bool statistics = mode_ == ClearMode::Statistics;
    const std::string playerText = Latin1Bytes(cboPlayers->currentText());
    const std::string gameText = TrimRightSpaces(Latin1Bytes(cboGames->currentText()));
    const std::string question =
        std::string(statistics ? "Are you sure you want to clear the statistics"
                               : "Are you sure you want to clear the Hi-Scores?") +
        " " + "for player:" + " " + playerText + "\r" + "for game:" + " " + gameText + "?";
    if (!Messages().WarnYesNo(question)) return;
    repaint();
    const bool allPlayers = cboPlayers->currentIndex() <= 0;
    const bool allGames = cboGames->currentIndex() <= 0;
    const int game = allGames ? -1 : MainGame.GameNumberFromName(gameText);
    // A game the catalogue no longer knows has nothing to clear.
    if (!allGames && game < 0) return;
    const std::string gameNumber = IntToStrZero(game, 4);
    const std::string player = allPlayers ? std::string() : playerText;
    if (statistics) {
        DeleteStatistics(DataFolderPath, gameNumber, player, allGames, allPlayers);
    } else {
        const HourglassGuard hourglass;
        ClearHiScores(DataFolderPath, gameNumber, player, GetCfg(CfgScoringSystem), allGames,
                      allPlayers);
    }
    if (allGames || allPlayers || game == CurrentGameNumber()) ResetSessionCounters();
    ShowInfo(statistics ? "Statistics have been cleared." : "Hi-Scores have been cleared.");
    repaint();
    accept();
}

void TfrmStatisDelete::done(int result) {
    C_TAdvancedForm::done(result);
    repaint();
    Shell().UpdateAllWindows();
}

// ---- Clear the log ----

TfrmStatisDeleteLog::TfrmStatisDeleteLog(QWidget* owner) : C_TAdvancedForm(owner) {
    setObjectName(QStringLiteral("frmStatisDeleteLog"));
    setWindowTitle(QStringLiteral("Clear Log statistics"));
    setProperty(HelpContextProperty, DeleteLogHelpContext);

    lblRecCount = new QLabel(this);
    lblRecCount->setObjectName(QStringLiteral("lblRecCount"));
    auto* keep = new KeepCountBox(this);
    edtNum = keep;
    edtNum->setObjectName(QStringLiteral("edtNum"));
    edtNum->setRange(0, MaxLogRecordsKept);
    edtNum->setSingleStep(100);
    auto* keepLabel = new QLabel(QStringLiteral("&Records to keep in Log:"), this);
    keepLabel->setBuddy(edtNum);

    btnOK = Button("btnOK", "OK", this);
    btnAnnulla = Button("btnAnnulla", "Cancel", this);
    btnAnnulla->setDefault(true);
    btnClearAll = Button("btnClearAll", "Clear all &Log...", this);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("The Log contains"), this), 0, 0);
    grid->addWidget(lblRecCount, 0, 1);
    grid->addWidget(keepLabel, 1, 0);
    grid->addWidget(edtNum, 1, 1);
    grid->addWidget(NoteLabel(this), 2, 0, Qt::AlignTop);
    grid->addWidget(WrappedLabel("Only the Log records will be deleted (all other statistics "
                                 "values will be saved).",
                                 this),
                    2, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(PictureLabel(this), 0, Qt::AlignTop);
    top->addLayout(grid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnClearAll);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnAnnulla);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    // Every edit is checked as it is typed: a field that holds no whole number (emptied,
    // letters) keeps OK disabled instead of reaching a conversion error.
    connect(keep->lineEdit(), &QLineEdit::textChanged, this, [this] { edtNumChange(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnClearAll, &QPushButton::clicked, this, [this] { btnClearAllClick(); });
    FormShow();
}

void TfrmStatisDeleteLog::FormShow() {
    recordCount_ = StatLogLineCount();
    lblRecCount->setText(QString::number(recordCount_) + QStringLiteral(" ") +
                         QStringLiteral("record(s)") + QStringLiteral("."));
    edtNum->setValue(std::min(recordCount_, DefaultLogRecordsKept));
    edtNumChange();
}

void TfrmStatisDeleteLog::edtNumChange() {
    const int keep = edtNum->value();
    btnOK->setEnabled(edtNum->hasAcceptableInput() && keep > 0 && keep < recordCount_);
}

void TfrmStatisDeleteLog::btnOKClick() {
    edtNumChange();
    if (!btnOK->isEnabled()) return;
    bool kept = false;
    {
        const HourglassGuard hourglass;
        kept = KeepLastLogRecords(edtNum->value(), recordCount_);
    }
    if (kept) ShowInfo("Log Statistics have been cleared.");
    accept();
}

void TfrmStatisDeleteLog::btnClearAllClick() {
    if (!Messages().ConfirmYesNo("Are you sure you want to clear all the Log statistics?")) return;
    ClearWholeLog();
    ShowInfo("Log Statistics have been cleared.");
    accept();
}

void TfrmStatisDeleteLog::done(int result) {
    C_TAdvancedForm::done(result);
    // The current player's progression comes back from what the log still holds.
    EnsureStatFiles();
}

// ---- openers ----

void ShowClearValuesForm(QWidget* owner) {
    std::optional<TfrmClearValues> dialog;
    {
        const HourglassGuard hourglass;
        dialog.emplace(owner);
    }
    dialog->exec();
}

void ShowDeleteStatistics(QWidget* owner, ClearMode mode) {
    TfrmStatisDelete dialog(mode, owner);
    FillPlayersList(dialog.cboPlayers);
    dialog.cboPlayers->insertItem(0, QString::fromLatin1(AllPlayersItem));
    dialog.cboPlayers->setCurrentIndex(0);
    LineList names;
    int selected = -1;
    MainGame.FillGameNamesList(names, -1, selected);
    dialog.cboGames->addItem(QString::fromLatin1(AllGamesItem));
    for (const std::string& name : names)
        dialog.cboGames->addItem(Latin1Text(TrimRightSpaces(name)));
    dialog.cboGames->setCurrentIndex(0);
    dialog.exec();
    Shell().UpdateAllWindows();
}

void ShowDeleteStatisticsLog(QWidget* owner) {
    TfrmStatisDeleteLog dialog(owner);
    dialog.exec();
}

} // namespace kel
