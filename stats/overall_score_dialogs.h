// The overall score dialogs: the champions table of all players with their published
// codes, the per-game details of one player (from which a game can be started), the
// publishing page with the player's code, and the notice shown when stored totals are
// corrected.
#pragma once

#include "shell/advanced_form.h"
#include "stats/overall_score.h"

#include <string>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kel {

class C_TLabel_Link;
class LinkLineEdit;
class TSortGrid;

inline constexpr int OverallScoreHelpContext = 1013;
inline constexpr const char* AddScorePage = "/addscore.htm";
inline constexpr const char* OverallChampionsPage = "/overallscore/champion.htm";

class TfrmStatisOverall : public C_TAdvancedForm {
    Q_OBJECT
public:
    TfrmStatisOverall(QWidget* owner, QWidget* callingWindow);
    TSortGrid* slScores = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAiuto = nullptr;
    QPushButton* btnDetails = nullptr;
    QPushButton* btnInternet = nullptr;
    QLabel* lblChampionship = nullptr;
    C_TLabel_Link* lblWWWChampion = nullptr;
    // The players in ranking order, as the table was last filled.
    const std::vector<OverallPlayer>& Players() const { return players_; }

    void FillOverallTable();
    void slScoresSelectCell();
    void btnDetailsClick();
    void btnInternetClick();
    void mnuClearScoresClick();

protected:
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void done(int result) override;

private:
    // The player of the selected row; nullptr when the row holds none.
    const OverallPlayer* SelectedPlayer() const;

    QWidget* callingWindow_ = nullptr;
    std::vector<OverallPlayer> players_;
};

class TfrmStatisOverallDetails : public C_TAdvancedForm {
    Q_OBJECT
public:
    TfrmStatisOverallDetails(const std::string& player, QWidget* owner, QWidget* callingWindow);
    TSortGrid* slDetails = nullptr;
    QLabel* lblScore = nullptr;
    QLabel* lblTime = nullptr;
    QButtonGroup* rgbShow = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnPlay = nullptr;
    bool GameStarted = false;

    void FillOverallDetails();
    void btnPlayClick();

private:
    std::string player_;
    QWidget* callingWindow_ = nullptr;
};

class TfrmStatisOverallInternet1 : public C_TAdvancedForm {
    Q_OBJECT
public:
    TfrmStatisOverallInternet1(const std::string& code, QWidget* owner = nullptr);
    LinkLineEdit* edtWeb = nullptr;
    QLineEdit* edtScore = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
};

class TfrmStatisOverallChangeData : public C_TAdvancedForm {
    Q_OBJECT
public:
    TfrmStatisOverallChangeData(const std::string& player, long long storedTotal, long long sum,
                                QWidget* owner = nullptr);
    QGroupBox* grbPlayer = nullptr;
    QLabel* lblOverallScore = nullptr;
    QLabel* lblSum = nullptr;
    QLabel* lblSum2 = nullptr;
    QButtonGroup* rgbOK = nullptr;
    QPushButton* btnOK = nullptr;
};

// The main menu's "Overall Score" Champions: the champions table over owner, made under
// the hourglass; callingWindow (may be null) closes too when a game is started from the
// details.
void ShowOverallScore(QWidget* owner, QWidget* callingWindow);
// The notice of corrected totals, modal.
void ShowOverallChangeData(const std::string& player, long long storedTotal, long long sum);

} // namespace kel
