// The dialog that replays a deal: the player types or picks a 13-digit deal number and a
// game, or picks a game from the log of counted games, or a deal of a game that was lost
// and never won, and that deal of that game starts.
#pragma once

#include "core/util1.h"
#include "shell/advanced_form.h"

#include <QString>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace kel {

class TSortGrid;

// The texts of the dialog.
inline constexpr const char* SelectNumberCaption = "Select a game number";
inline constexpr const char* SelectCorrectNumberText = "Select a correct game number.";
inline constexpr const char* NumbersOnlyText = "Numbers only are required.";
// The log as this dialog names it (found regardless of letter case).
inline constexpr const char* SelectLogFileName = "STAT_LOG.DAT";
// The string-table offsets of the result texts.
inline constexpr int WonResultText = 2009;
inline constexpr int LostResultText = 2010;
// Rows of the previous-games grid: the header and the newest 100 games.
inline constexpr int PreviousGamesRows = 101;

// What a typed deal number amounts to.
enum class TDealNumberCheck { dnOk, dnEmpty, dnNotDigits, dnZero };
// dnOk with padded := the number, zeros on the left to 13 digits (only the last 13
// characters kept when longer); dnEmpty for no text; dnNotDigits when any character is
// not a digit (blanks included); dnZero when its value is 0.
TDealNumberCheck CheckDealNumber(const std::string& text, std::string& padded);

// The lines of the game log; empty when the file is missing.
void ReadSelectLog(const std::string& fileName, LineList& lines);
// "yyyymmdd" as the short date of the locale; empty when it is not a valid date.
QString LogShortDate(const std::string& yyyymmdd);
// The won or lost text of the string table ("Won" and "Lost" when it has none).
std::string ResultText(bool won);

// The rows of the previous-games grid from the newest log line back, at most maxRows:
// deal number (blanks removed), game name, won or lost text, short date, player.
std::vector<std::array<QString, 5>> PreviousGameRows(const LineList& log, int maxRows);
// The deals of the game that were lost and never won by anybody, one row per deal from
// the newest to the oldest: deal number, lost text, short date, player. The game name
// is compared with letter case significant, trailing blanks ignored.
std::vector<std::array<QString, 4>> LostGameRows(const LineList& log, const std::string& game);

// Starts deal (13 digits) of the named game for the current player: the running game is
// ended when the player agrees, and a game won by ending it starts nothing. False when
// the name is no game's, when the player kept the running game or it was won.
bool PlaySelectedDeal(const std::string& deal, const std::string& gameName);

class TfrmSelectGameNumber : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmSelectGameNumber(QWidget* owner = nullptr);

    QTabWidget* TabbedNotebook1 = nullptr;
    QGroupBox* grpSelect = nullptr;
    QLabel* lblNumbers = nullptr;
    QComboBox* cboNumbers = nullptr;
    QLabel* lblGames = nullptr;
    QComboBox* cboGames = nullptr;
    QLabel* lblPrevious = nullptr;
    TSortGrid* stgPrevious = nullptr;
    QLabel* lblLost = nullptr;
    QComboBox* cboGamesLost = nullptr;
    TSortGrid* stgLostGames = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnViewLog = nullptr;
    QPushButton* btnAnnulla = nullptr;

    // Starts the chosen deal; the real one unless a test installs another.
    std::function<bool(const std::string& deal, const std::string& game)> PlayDeal =
        PlaySelectedDeal;
    // Opens the log viewer for all players and games; true when a game was started from
    // it. The button stays disabled while there is none.
    void SetViewLog(std::function<bool()> viewLog);

    void FormCreate();
    void LoadRecentDealNumbers();
    void FillSelectGameLists();
    void TabbedNotebook1Change(int index);
    void FillPreviousGames();
    void FillLostGames();
    void cboGamesLostChange();
    void btnOkClick();
    void btnViewLogClick();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    std::function<bool()> viewLog_;
};

} // namespace kel
