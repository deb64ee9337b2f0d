// The score window of the cribbage square: the five categories of every row and column
// hand, the totals per hand and per category, and the grand total against 61.
#pragma once

#include <array>
#include <map>
#include <string>

#include "core/cribbage_scoring.h"
#include "shell/advanced_form.h"

class QLabel;
class QPushButton;

namespace kel {

class TfrmCribbage_Square : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmCribbage_Square(QWidget* owner = nullptr);

    // Writes the eight hands (rows 1 to 4, then columns 1 to 4) and their totals.
    void ShowHands(const std::array<CribbageScores, 8>& hands);
    // The label of that name ("lbl_R1_Fifteen", "lbl_T_C2", "lbl_Tot" ...), or null.
    QLabel* Label(const std::string& name) const;

    QPushButton* btnOK;

protected:
    void done(int result) override;

private:
    std::map<std::string, QLabel*> labels_;
};

// Places the form where it was last closed, or centred, inside the screen.
void RestoreCribbageSquareWindow(TfrmCribbage_Square& form);
// Remembers the form's place for the next time.
void SaveCribbageSquareWindow(const TfrmCribbage_Square& form);

} // namespace kel
