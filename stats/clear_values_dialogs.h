// The clearing dialogs: "Clear values" (everything at once after two confirmations, or
// one of four narrower clearings), the clear-statistics dialog that clears statistics or
// hi-scores of one or all players and games, and the clear-log dialog that keeps only
// the newest log records or empties the log.
#pragma once

#include "shell/advanced_form.h"

#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

namespace kel {

inline constexpr int ClearValuesHelpContext = 1004;
inline constexpr int DeleteStatisticsHelpContext = 1010;
inline constexpr int DeleteLogHelpContext = 1025;
inline constexpr int DefaultLogRecordsKept = 5000;
inline constexpr int MaxLogRecordsKept = 30000;

class TfrmClearValues : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmClearValues(QWidget* owner = nullptr);
    QRadioButton* rbAll = nullptr;
    QRadioButton* rbSelect = nullptr;
    QComboBox* cboSelect = nullptr;
    QStackedWidget* nbkClearValues = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btncancel = nullptr;

    void UpdateClearPage();
    void btnOKClick();

protected:
    void done(int result) override;
};

// Statistics or hi-scores, for the player and game chosen ("[All players]" and
// "[All games]" first).
enum class ClearMode { Statistics, HiScores };

class TfrmStatisDelete : public C_TAdvancedForm {
    Q_OBJECT
public:
    TfrmStatisDelete(ClearMode mode, QWidget* owner = nullptr);
    QGroupBox* grbClear = nullptr;
    QComboBox* cboPlayers = nullptr;
    QComboBox* cboGames = nullptr;
    QLabel* lblClear = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnulla = nullptr;
    QPushButton* btnAiuto = nullptr;
    ClearMode Mode() const { return mode_; }

    void FormShow();
    void btnOKClick();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    ClearMode mode_;
    bool shown_ = false;
};

class TfrmStatisDeleteLog : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmStatisDeleteLog(QWidget* owner = nullptr);
    QLabel* lblRecCount = nullptr;
    QSpinBox* edtNum = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnulla = nullptr;
    QPushButton* btnClearAll = nullptr;
    // The records counted when the dialog was shown.
    int RecordCount() const { return recordCount_; }

    void FormShow();
    void edtNumChange();
    void btnOKClick();
    void btnClearAllClick();

protected:
    void done(int result) override;

private:
    int recordCount_ = 0;
};

// "Clear values...": the clear-values dialog, made under the hourglass, modal over owner.
void ShowClearValuesForm(QWidget* owner);
// The clear-statistics dialog in the mode, modal; all windows repainted afterwards.
void ShowDeleteStatistics(QWidget* owner, ClearMode mode);
// The clear-log dialog, modal.
void ShowDeleteStatisticsLog(QWidget* owner);

} // namespace kel
