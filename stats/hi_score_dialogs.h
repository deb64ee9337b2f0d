// The hi-score dialogs: the twenty entries of a game's table (TfrmHiScore) or of a
// series' table (TfrmSeriesHiScore) for the current scoring system, another game or
// series chosen from a list, "Clear values..." in a popup menu, and after a new entry
// the congratulation as caption with the entry's row selected and the offer to stop
// showing the dialog after new entries.
#pragma once

#include "core/util1.h"
#include "shell/advanced_form.h"
#include "stats/hi_score_ui.h"

#include <string>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;

namespace kel {

class TSortGrid;

inline constexpr int HiScoreHelpContext = 4009;
inline constexpr int SeriesHiScoreHelpContext = 5984;

// What the two dialogs share: the list, the grid, the pictures, the popup menu.
class HiScoreDialogBase : public C_TAdvancedForm {
    Q_OBJECT
public:
    QListWidget* List = nullptr; // lsbGames or lsbSeries
    TSortGrid* slScores = nullptr;
    QLabel* imgScore = nullptr;
    QLabel* imgNewScore = nullptr;
    QPushButton* btnOK = nullptr;
    QMenu* PopupMenu = nullptr;
    QAction* mnuDontShow = nullptr;
    QAction* mnuSepDontShow = nullptr;
    QAction* mnuClearScores = nullptr;

    // The caption shown once, at the next filling (the congratulation).
    std::string OneTimeMessage;
    // The rank (0-based) whose row is selected when the dialog shows.
    int InitialRank = 0;
    // Browsing (the cup) or a new entry (the cup with its star and the "don't show" entry).
    void SetNewEntryMode(bool newEntry);
    bool NewEntryMode() const { return newEntry_; }
    // Selects row rank + 1 across all columns.
    void SelectRank(int rank);
    // At the first showing: the list with the dialog's choice, then its table.
    virtual void FormShow() = 0;
    virtual void FillHiScoreGrid() = 0;
    void mnuDontShowClick();
    void mnuClearScoresClick();

protected:
    HiScoreDialogBase(QWidget* owner, const char* listCaption);
    void contextMenuEvent(QContextMenuEvent* event) override;
    void done(int result) override;
    // The caption: the one-time message (cleared) or the standard one; true for the
    // standard one.
    bool ApplyCaption(const std::string& standard);
    // At the first showing: FormShow, then the opener's row.
    void showEvent(QShowEvent* event) override;

private:
    bool newEntry_ = false;
    bool shown_ = false;
};

class TfrmHiScore : public HiScoreDialogBase {
    Q_OBJECT
public:
    explicit TfrmHiScore(QWidget* owner = nullptr);
    QListWidget* lsbGames = nullptr;
    // The game to show: the current game unless the opener gives one.
    int GameNumber = -1;
    void FormShow() override;
    void FillHiScoreGrid() override;
};

class TfrmSeriesHiScore : public HiScoreDialogBase {
    Q_OBJECT
public:
    explicit TfrmSeriesHiScore(QWidget* owner = nullptr);
    QListWidget* lsbSeries = nullptr;
    // The series to show: the series in progress unless the opener gives one.
    int SeriesId = -1;
    // The ids of the list's entries, in list order.
    const std::vector<int>& SeriesIds() const { return ids_; }
    void FormShow() override;
    void FillHiScoreGrid() override;

private:
    std::vector<int> ids_;
};

// The real dialogs behind ShowHiScoresForm and ShowSeriesHiScores, owned by the main
// window (or the active window).
class HiScoreDialogUi final : public HiScoreUi {
public:
    void ShowGameTable(bool newEntry, int rank, const std::string& message,
                       int gameNumber) override;
    void ShowSeriesTable(bool newEntry, int rank, const std::string& message,
                         int seriesId) override;
    bool ConfirmOkCancel(const std::string& text) override;
};

// Installs the real dialogs (once, at start-up).
void InstallHiScoreDialogs();

} // namespace kel
