// The two panels of the cribbage game on the table: the deals panel ("Deals remaining:"
// and the line that tells the player what to do) and the score panel of the last show,
// with the hand's and the crib's points per category and the totals.
#pragma once

#include <map>
#include <string>

#include "core/cribbage_scoring.h"

class QFrame;
class QLabel;
class QWidget;

namespace kel {

class CribbagePanels {
public:
    explicit CribbagePanels(QWidget* table);

    // The deals panel at (x, y), the score panel gap pixels right of it (not shown until
    // a show); the deals remaining written.
    void Place(int x, int y, int gap, const std::string& dealsRemaining);
    void HideScore();
    void HideAll();
    void ShowScore(const CribbageScores& hand, const CribbageScores& crib, int previous, int total);
    void SetInfo(const std::string& text);
    void SetDealsRemaining(const std::string& text);
    // The label of that name ("lbl_H_Fifteen", "lbl_Total", "lblCribbage_Info" ...).
    QLabel* Label(const std::string& name) const;

    QFrame* pnlCribbage;
    QFrame* pnlCribbage2;

private:
    std::map<std::string, QLabel*> labels_;
};

} // namespace kel
