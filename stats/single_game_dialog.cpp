#include "stats/single_game_dialog.h"

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/preferences.h"
#include "core/shell_service.h"
#include "core/util1.h"
#include "rules/game_flow.h"
#include "shell/help_viewer.h"
#include "shell/sort_grid.h"
#include "stats/dialog_windows.h"
#include "stats/link_edit.h"
#include "stats/record_pictures.h"
#include "stats/series_widgets.h"
#include "stats/single_game_values.h"
#include "stats/stat_records.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace kel {

namespace {

// A line edit's frame and inner margins on both sides, beside its text.
constexpr int CodeBoxMargins = 12;

QLabel* Label(const char* text, QWidget* parent) {
    return new QLabel(QString::fromLatin1(text), parent);
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

QString CountCell(long long value) {
    return value == 0 ? QString() : QString::number(value);
}

} // namespace

TfrmStatInternetSingleGame::TfrmStatInternetSingleGame(QWidget* owner) : C_TAdvancedForm(owner) {
    setObjectName(QStringLiteral("frmStatInternetSingleGame"));
    setWindowTitle(QStringLiteral("Publish your score to: \"Single Game\" Champions"));
    setProperty(HelpContextProperty, SingleGameHelpContext);

    cboPlayers = new QComboBox(this);
    cboPlayers->setObjectName(QStringLiteral("cboPlayers"));
    auto* playerLabel = Label("&Player:", this);
    playerLabel->setBuddy(cboPlayers);
    stgGames = new TSortGrid(this);
    stgGames->setObjectName(QStringLiteral("stgGames"));
    stgGames->SetColCount(5);
    stgGames->SetRowCount(2);
    stgGames->SetCellsAlignment(QStringLiteral("LRRRR"));
    stgGames->setSelectionBehavior(QAbstractItemView::SelectRows);
    stgGames->setSelectionMode(QAbstractItemView::SingleSelection);
    stgGames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const char* const headings[] = {"Game", "% Won", "Total", "Won", "Lost"};
    const int widths[] = {170, 55, 45, 45, 45};
    for (int c = 0; c < 5; ++c) {
        stgGames->SetCells(c, 0, QString::fromLatin1(headings[c]));
        stgGames->SetColWidths(c, widths[c]);
    }
    stgGames->setMinimumSize(380, 300);

    auto* show = new QGroupBox(QStringLiteral("Show "), this);
    rgbShow = new QButtonGroup(this);
    rgbShow->setObjectName(QStringLiteral("rgbShow"));
    auto* showLayout = new QVBoxLayout(show);
    const char* const choices[] = {"All the games", "Publishable games"};
    for (int i = 0; i < 2; ++i) {
        auto* radio = new QRadioButton(QString::fromLatin1(choices[i]), show);
        rgbShow->addButton(radio, i);
        showLayout->addWidget(radio);
    }
    rgbShow->button(0)->setChecked(true);
    auto* note = Label("Note: the \"Total\", \"Won\" and \"Lost\" values count only the games "
                       "played with the \"New game\" command, not those played with \"Restart\", "
                       "\"Select a game Number\" or \"Save\".",
                       this);
    note->setWordWrap(true);
    btnMoreInfo = Button("btnMoreInfo", "More info...", this);
    btnPlay = Button("btnPlay", "&Play this game", this);
    btnCancel = Button("btnCancel", "&Close", this);
    btnCancel->setDefault(true);

    // The publishing page and the information page.
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    auto* publish = new QWidget;
    publish->setObjectName(QStringLiteral("Default"));
    edtWeb = new LinkLineEdit(publish);
    edtWeb->setObjectName(QStringLiteral("edtWeb"));
    edtWeb->setText(Latin1Text(MakerPageAddress(AddSingleGamePage)));
    edtScore = new QLineEdit(publish);
    edtScore->setObjectName(QStringLiteral("edtScore"));
    edtScore->setReadOnly(true);
    lblGameName = new QLabel(publish);
    lblGameName->setObjectName(QStringLiteral("lblGameName"));
    QFont bold = lblGameName->font();
    bold.setBold(true);
    lblGameName->setFont(bold);
    auto* publishGrid = new QGridLayout(publish);
    auto* world = new QLabel(publish);
    world->setPixmap(WorldPicture());
    // The address and the code each have a row of their own, the code the whole width:
    // the page stays narrow enough for the dialog to fit a small screen.
    publishGrid->addWidget(world, 0, 0, 4, 1, Qt::AlignTop);
    publishGrid->addWidget(lblGameName, 0, 1, 1, 3);
    publishGrid->addWidget(Label("1.", publish), 1, 1);
    publishGrid->addWidget(Label("Open:", publish), 1, 2, 1, 2);
    publishGrid->addWidget(edtWeb, 2, 2, 1, 2);
    publishGrid->addWidget(Label("2.", publish), 3, 1, Qt::AlignTop);
    auto* fill = Label("On the Web page, fill in the \"Score\" field with the following encrypted "
                       "score.",
                       publish);
    fill->setWordWrap(true);
    publishGrid->addWidget(fill, 3, 2, 1, 2);
    publishGrid->addWidget(Label("Your encrypted score:", publish), 4, 0, 1, 4);
    publishGrid->addWidget(edtScore, 5, 0, 1, 4);
    publishGrid->addWidget(Label("(Ctrl+C and Ctrl+V to copy and paste)", publish), 6, 0, 1, 4);
    publishGrid->setColumnStretch(3, 1);
    Notebook1->addWidget(publish);

    auto* information = new QWidget;
    information->setObjectName(QStringLiteral("Information"));
    auto* infoWorld = new QLabel(information);
    infoWorld->setPixmap(WorldPicture());
    lblGame = new QLabel(information);
    lblGame->setObjectName(QStringLiteral("lblGame"));
    lblGame->setFont(bold);
    lblGame3 = new QLabel(information);
    lblGame3->setObjectName(QStringLiteral("lblGame3"));
    auto* infoText = new QVBoxLayout;
    infoText->addWidget(lblGame);
    infoText->addWidget(new QLabel(QStringLiteral("To publish your statistics on the Web,\nyou "
                                                  "have to have played at least 30 unique"),
                                   information));
    infoText->addWidget(lblGame3);
    infoText->addWidget(Label("(one of them has to have been won).", information));
    infoText->addStretch();
    auto* infoLayout = new QHBoxLayout(information);
    infoLayout->addWidget(infoWorld, 0, Qt::AlignTop);
    infoLayout->addLayout(infoText, 1);
    Notebook1->addWidget(information);
    Notebook1->setMinimumHeight(170);
    // Room for the whole address and a whole code.
    edtWeb->setCursorPosition(0);
    FitCodeBox();
    edtWeb->setMinimumWidth(edtWeb->fontMetrics().horizontalAdvance(edtWeb->text()) + 12);

    auto* players = new QHBoxLayout;
    players->addWidget(playerLabel);
    players->addWidget(cboPlayers, 1);
    auto* left = new QVBoxLayout;
    left->addLayout(players);
    left->addWidget(stgGames, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(show);
    right->addWidget(note);
    right->addWidget(Notebook1);
    right->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnMoreInfo);
    buttons->addStretch();
    buttons->addWidget(btnPlay);
    buttons->addWidget(btnCancel);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);

    // Creation: the players, the current one chosen, the table, the current game's row.
    const std::string current = TrimRightSpaces(GetCfg(CfgPlayerName));
    for (const std::string& player : ReadPlayers())
        cboPlayers->addItem(Latin1Text(player));
    cboPlayers->setCurrentIndex(cboPlayers->findText(Latin1Text(current), Qt::MatchExactly));
    m_cboChange();
    const QString currentGame = Latin1Text(TrimRightSpaces(TrimLeftSpaces(GetCfg(CfgGameName))));
    for (int row = 1; row < stgGames->RowCount(); ++row) {
        if (currentGame.isEmpty() || stgGames->Cells(0, row) != currentGame) continue;
        stgGames->ShowCell(0, row);
        stgGames->selectRow(row - 1);
        break;
    }
    stgGamesSelectCell();

    connect(cboPlayers, &QComboBox::currentIndexChanged, this, [this] { m_cboChange(); });
    connect(rgbShow, &QButtonGroup::idClicked, this, [this] { m_cboChange(); });
    connect(stgGames, &QTableWidget::currentCellChanged, this, [this] { stgGamesSelectCell(); });
    connect(edtWeb, &LinkLineEdit::clicked, this,
            [] { OpenLink("HTTP", MakerPageAddress(AddSingleGamePage)); });
    connect(btnMoreInfo, &QPushButton::clicked, this, [this] { ShowDialogHelp(this); });
    connect(btnPlay, &QPushButton::clicked, this, [this] { btnPlayClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmStatInternetSingleGame::showEvent(QShowEvent* event) {
    C_TAdvancedForm::showEvent(event);
    stgGames->setFocus();
}

void TfrmStatInternetSingleGame::m_cboChange() {
    const HourglassGuard hourglass;
    const std::string player = Latin1Bytes(cboPlayers->currentText());
    const bool publishableOnly = rgbShow->checkedId() == 1;
    LineList names;
    MainGame.ListAllGameNames(names);
    std::vector<std::vector<QString>> rows;
    for (const std::string& stored : names) {
        const std::string name = TrimRightSpaces(stored);
        const int number = MainGame.GameNumberFromName(name);
        const SingleGameValues values = ReadSingleGameValues(number, player);
        const long long total = (long long)values.Won + values.Lost;
        if (publishableOnly && total < PublishableGameCount) continue;
        QString percent;
        if (total > 0) {
            const double share = values.Lost == 0  ? 100.0
                                 : values.Won == 0 ? 0.0
                                                   : values.Won * 100.0 / double(total);
            percent = QLocale().toString(share, 'f', 2);
        }
        rows.push_back({Latin1Text(name), percent, CountCell(total), CountCell(values.Won),
                        CountCell(values.Lost)});
    }
    stgGames->SetRowCount(int(rows.size()) + 1);
    for (int c = 0; c < stgGames->ColCount(); ++c)
        stgGames->SetCells(c, 1, QString());
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < int(rows[r].size()); ++c)
            stgGames->SetCells(c, int(r) + 1, rows[r][std::size_t(c)]);
    if (rows.empty()) {
        // No game to name: the sentence reads on without a blank line, and there is
        // nothing to play.
        lblGame->clear();
        lblGame->hide();
        lblGame3->setText(QStringLiteral("games"));
        Notebook1->setCurrentIndex(SingleGameInformationPage);
    }
    btnPlay->setEnabled(!rows.empty());
    // The code shown belongs to a player and game: a new table asks for it again.
    lblGameName->clear();
    edtScore->clear();
    stgGames->setCurrentCell(-1, -1);
    if (!rows.empty()) stgGames->setCurrentCell(0, 0);
}

void TfrmStatInternetSingleGame::stgGamesSelectCell() {
    const int row = stgGames->Row();
    if (row < 1) return;
    const std::string name = TrimRightSpaces(Latin1Bytes(stgGames->Cells(0, row)));
    if (name.empty()) return;
    lblGame->show();
    btnPlay->setEnabled(true);
    long long total = 0;
    long long won = 0;
    const bool counted = ParseStatNumber(Latin1Bytes(stgGames->Cells(2, row)), total) &&
                         ParseStatNumber(Latin1Bytes(stgGames->Cells(3, row)), won);
    if (counted && total >= PublishableGameCount && won > 0) {
        Notebook1->setCurrentIndex(SingleGamePublishPage);
        if (Latin1Text(name) != lblGameName->text()) {
            lblGameName->setText(Latin1Text(name));
            const int number = MainGame.GameNumberFromName(name);
            const SingleGameValues values =
                ReadSingleGameValues(number, Latin1Bytes(cboPlayers->currentText()));
            edtScore->setText(Latin1Text(BuildSingleGameScore(number, values)));
            edtScore->setCursorPosition(0);
            FitCodeBox();
            ++codesBuilt_;
        }
        return;
    }
    Notebook1->setCurrentIndex(SingleGameInformationPage);
    lblGame->setText(Latin1Text(name));
    lblGame3->setText(Latin1Text(name + " " + "games"));
}

void TfrmStatInternetSingleGame::FitCodeBox() {
    // A code's digits come out as the letters from '`' to 'r': the box takes the width of
    // the code it shows (no less than that of a code using each of them in turn), not that
    // of one drawn all in the widest letter, which would make the dialog wider than a
    // small screen.
    QString sample;
    while (sample.size() < SingleGameCodeLength)
        sample += QLatin1Char(char('`' + sample.size() % 19));
    const QFontMetrics metrics = edtScore->fontMetrics();
    const int width =
        std::max(metrics.horizontalAdvance(sample), metrics.horizontalAdvance(edtScore->text()));
    edtScore->setMinimumWidth(width + CodeBoxMargins);
}

void TfrmStatInternetSingleGame::btnPlayClick() {
    const int row = stgGames->Row();
    if (row < 1) return;
    const std::string name = TrimRightSpaces(Latin1Bytes(stgGames->Cells(0, row)));
    const int number = MainGame.GameNumberFromName(name);
    if (name.empty() || number < 0) return;
    if (number == CurrentGameNumber()) {
        accept();
        return;
    }
    const HiddenGameWindows hidden = HideChooserAndGameWon();
    HideKeepingModal();
    Shell().InvalidateTable();
    if (OpenGameByNumber(number, name, GetCfg(CfgPlayerName), true, StartWithNewDeal)) {
        CloseChooserAndGameWon(hidden);
        accept();
        return;
    }
    ShowChooserAndGameWonAgain(hidden);
    ShowKeepingModal();
}

void TfrmStatInternetSingleGame::done(int result) {
    C_TAdvancedForm::done(result);
    Shell().UpdateAllWindows();
}

void ShowSingleGameValues(QWidget* owner) {
    std::optional<TfrmStatInternetSingleGame> dialog;
    {
        const HourglassGuard hourglass;
        dialog.emplace(owner);
    }
    dialog->exec();
}

} // namespace kel
