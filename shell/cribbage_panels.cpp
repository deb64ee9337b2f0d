#include "shell/cribbage_panels.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace kel {

namespace {

const char* const Categories[] = {"Fifteen", "Pair", "Run", "Flush", "HisNobs"};
const char* const Captions[] = {"Fifteen:", "Pair:", "Run:", "Flush:", "His Nobs:"};
const char* const Values[] = {"2", "2", "1", "4 (5)", "1"};

int Value(const CribbageScores& s, int category) {
    const int values[] = {s.fifteens, s.pairs, s.runs, s.flush, s.nobs};
    return values[category];
}

QFrame* Panel(QWidget* table, const char* name) {
    auto* frame = new QFrame(table);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::Box);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    frame->setPalette(palette);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    frame->setFont(font);
    frame->hide();
    return frame;
}

} // namespace

CribbagePanels::CribbagePanels(QWidget* table) {
    pnlCribbage2 = Panel(table, "pnlCribbage2");
    auto* deals = new QGridLayout(pnlCribbage2);
    deals->addWidget(new QLabel(QStringLiteral("Deals remaining:")), 0, 0);
    auto* number = new QLabel;
    number->setObjectName(QStringLiteral("lblCribbageNumDeals"));
    labels_["lblCribbageNumDeals"] = number;
    deals->addWidget(number, 0, 1);
    auto* info = new QLabel(QStringLiteral("Lay away two cards from the Hand to the Crib"));
    info->setObjectName(QStringLiteral("lblCribbage_Info"));
    labels_["lblCribbage_Info"] = info;
    deals->addWidget(info, 1, 0, 1, 2);

    pnlCribbage = Panel(table, "pnlCribbage");
    auto* grid = new QGridLayout(pnlCribbage);
    grid->setVerticalSpacing(1);
    int column = 1;
    for (const char* heading : {"Value", "Crib", "Hand", "Total"}) {
        auto* label = new QLabel(QString::fromLatin1(heading));
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        grid->addWidget(label, 0, column++, Qt::AlignRight);
    }
    for (int c = 0; c < 5; ++c) {
        grid->addWidget(new QLabel(QString::fromLatin1(Captions[c])), c + 1, 0);
        grid->addWidget(new QLabel(QString::fromLatin1(Values[c])), c + 1, 1, Qt::AlignRight);
        int col = 2;
        for (const char* prefix : {"lbl_C_", "lbl_H_", "lbl_T_"}) {
            const std::string name = std::string(prefix) + Categories[c];
            auto* label = new QLabel(QStringLiteral("0"));
            label->setObjectName(QString::fromStdString(name));
            labels_[name] = label;
            grid->addWidget(label, c + 1, col++, Qt::AlignRight);
        }
    }
    int row = 6;
    for (const auto& [caption, name] :
         {std::pair{"Total current:", "lbl_TotCurrent"},
          std::pair{"Total previous:", "lbl_TotPrevious"}, std::pair{"Total:", "lbl_Total"}}) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption)), row, 0, 1, 3);
        auto* label = new QLabel(QStringLiteral("0"));
        label->setObjectName(QString::fromLatin1(name));
        labels_[name] = label;
        grid->addWidget(label, row++, 4, Qt::AlignRight);
    }
}

QLabel* CribbagePanels::Label(const std::string& name) const {
    const auto it = labels_.find(name);
    return it == labels_.end() ? nullptr : it->second;
}

void CribbagePanels::Place(int x, int y, int gap, const std::string& dealsRemaining) {
    SetDealsRemaining(dealsRemaining);
    pnlCribbage2->adjustSize();
    pnlCribbage2->move(x, y);
    pnlCribbage2->show();
    pnlCribbage->adjustSize();
    pnlCribbage->move(x + pnlCribbage2->width() + gap, y);
}

void CribbagePanels::HideScore() {
    pnlCribbage->hide();
}

void CribbagePanels::HideAll() {
    pnlCribbage->hide();
    pnlCribbage2->hide();
}

void CribbagePanels::ShowScore(const CribbageScores& hand, const CribbageScores& crib, int previous,
                               int total) {
    for (int c = 0; c < 5; ++c) {
        Label(std::string("lbl_H_") + Categories[c])->setNum(Value(hand, c));
        Label(std::string("lbl_C_") + Categories[c])->setNum(Value(crib, c));
        Label(std::string("lbl_T_") + Categories[c])->setNum(Value(hand, c) + Value(crib, c));
    }
    Label("lbl_TotCurrent")->setNum(hand.Total() + crib.Total());
    Label("lbl_TotPrevious")->setNum(previous);
    Label("lbl_Total")->setNum(total);
    pnlCribbage->adjustSize();
    pnlCribbage->show();
    pnlCribbage->raise();
}

void CribbagePanels::SetInfo(const std::string& text) {
    Label("lblCribbage_Info")->setText(QString::fromLatin1(text.c_str()));
    pnlCribbage2->adjustSize();
}

void CribbagePanels::SetDealsRemaining(const std::string& text) {
    Label("lblCribbageNumDeals")->setText(QString::fromLatin1(text.c_str()));
}

} // namespace kel
