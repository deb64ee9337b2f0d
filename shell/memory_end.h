// The end box of the memory games: one page per game with the matches and misses, their
// points, the start score, the total and the score to win, and a green or red mark for a
// won or lost game.
#pragma once

#include <array>

#include "core/memory_games.h"
#include "shell/advanced_form.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace kel {

class TfrmMemoryEnd : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmMemoryEnd(QWidget* owner = nullptr);

    // Fills the page of the figures' game and shows it; the caption tells won or lost.
    void ShowFigures(const MemoryEndFigures& figures);

    // The labels of one page.
    struct Page {
        QLabel* eachMatch = nullptr;
        QLabel* eachMiss = nullptr;
        QLabel* eachMatch2 = nullptr;
        QLabel* eachMiss2 = nullptr;
        QLabel* matches = nullptr;
        QLabel* misses = nullptr;
        QLabel* totMatches = nullptr;
        QLabel* totMisses = nullptr;
        QLabel* total = nullptr;
        QLabel* startScore = nullptr;
        QLabel* scoreToWin = nullptr;
        QLabel* image = nullptr;
    };

    QStackedWidget* Notebook1;
    std::array<Page, 4> pages;
    QGroupBox* grbGrid;
    QLabel* imgGreen;
    QLabel* imgRed;
    QPushButton* btnOK;
    QPushButton* btnNuova;
    QPushButton* btnApriPartita;
    QPushButton* btnRipeti;

    void FormCreate();
    void FormShow();
    void btnOKClick();

private:
    bool won_ = false;
};

} // namespace kel
