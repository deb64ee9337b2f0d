#include "shell/cribbage_square_score.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "core/preferences.h"

namespace kel {

namespace {

const char* const Categories[] = {"Fifteen", "Pair", "Run", "Flush", "HisNobs"};
const char* const CategoryCaptions[] = {"Fifteen:", "Pair:", "Run:", "Flush:", "His Nobs:"};
const char* const CategoryValues[] = {"2", "2", "1", "4 (5)", "1"};
const char* const Hands[] = {"R1", "R2", "R3", "R4", "C1", "C2", "C3", "C4"};

int Value(const CribbageScores& s, int category) {
    switch (category) {
    case 0:
        return s.fifteens;
    case 1:
        return s.pairs;
    case 2:
        return s.runs;
    case 3:
        return s.flush;
    default:
        return s.nobs;
    }
}

QLabel* Caption(QGridLayout* grid, const QString& text, int row, int column, bool bold = false) {
    auto* label = new QLabel(text);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    grid->addWidget(label, row, column, Qt::AlignCenter);
    return label;
}

} // namespace

TfrmCribbage_Square::TfrmCribbage_Square(QWidget* owner) : C_TAdvancedForm(owner) {
    setObjectName(QStringLiteral("frmCribbage_Square"));
    setWindowTitle(QStringLiteral("Cribbage Square Solitaire score"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    setFont(font);
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(10);
    Caption(grid, QStringLiteral("Value"), 1, 1, true);
    Caption(grid, QStringLiteral("Rows"), 0, 2, true);
    Caption(grid, QStringLiteral("Columns"), 0, 6, true);
    for (int h = 0; h < 8; ++h)
        Caption(grid, QString::fromLatin1(Hands[h]), 1, 2 + h, true);
    Caption(grid, QStringLiteral("Totals:"), 1, 10, true);
    for (int c = 0; c < 5; ++c) {
        const int row = 2 + c;
        auto* caption = new QLabel(QString::fromLatin1(CategoryCaptions[c]));
        grid->addWidget(caption, row, 0);
        Caption(grid, QString::fromLatin1(CategoryValues[c]), row, 1);
        for (int h = 0; h < 8; ++h) {
            const std::string name = std::string("lbl_") + Hands[h] + "_" + Categories[c];
            QLabel* label = Caption(grid, QStringLiteral("0"), row, 2 + h);
            label->setObjectName(QString::fromStdString(name));
            labels_[name] = label;
        }
        const std::string total = std::string("lbl_T_") + Categories[c];
        QLabel* label = Caption(grid, QStringLiteral("0"), row, 10, true);
        label->setObjectName(QString::fromStdString(total));
        labels_[total] = label;
    }
    auto* totalsCaption = new QLabel(QStringLiteral("Totals:"));
    grid->addWidget(totalsCaption, 7, 0);
    for (int h = 0; h < 8; ++h) {
        const std::string name = std::string("lbl_T_") + Hands[h];
        QLabel* label = Caption(grid, QStringLiteral("0"), 7, 2 + h, true);
        label->setObjectName(QString::fromStdString(name));
        labels_[name] = label;
    }
    QLabel* tot = Caption(grid, QStringLiteral("0"), 7, 10, true);
    tot->setObjectName(QStringLiteral("lbl_Tot"));
    labels_["lbl_Tot"] = tot;
    auto* win = new QLabel(QStringLiteral("Score to win:"));
    grid->addWidget(win, 8, 0, 1, 2);
    Caption(grid, QStringLiteral("61"), 8, 2);
    btnOK = new QPushButton(QStringLiteral("OK"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    grid->addWidget(btnOK, 9, 4, 1, 3);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

QLabel* TfrmCribbage_Square::Label(const std::string& name) const {
    const auto it = labels_.find(name);
    return it == labels_.end() ? nullptr : it->second;
}

void TfrmCribbage_Square::ShowHands(const std::array<CribbageScores, 8>& hands) {
    int grand = 0;
    for (int c = 0; c < 5; ++c) {
        int categoryTotal = 0;
        for (int h = 0; h < 8; ++h) {
            const int v = Value(hands[static_cast<std::size_t>(h)], c);
            categoryTotal += v;
            Label(std::string("lbl_") + Hands[h] + "_" + Categories[c])->setNum(v);
        }
        Label(std::string("lbl_T_") + Categories[c])->setNum(categoryTotal);
    }
    for (int h = 0; h < 8; ++h) {
        const int total = hands[static_cast<std::size_t>(h)].Total();
        grand += total;
        Label(std::string("lbl_T_") + Hands[h])->setNum(total);
    }
    Label("lbl_Tot")->setNum(grand);
}

void TfrmCribbage_Square::done(int result) {
    SaveCribbageSquareWindow(*this);
    C_TAdvancedForm::done(result);
}

void RestoreCribbageSquareWindow(TfrmCribbage_Square& form) {
    form.adjustSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const int left = ReadPreferenceInt(prefsection::Preference, pref::CribbageSquareFormLeft,
                                       prefdefault::CribbageSquareFormLeft);
    const int top = ReadPreferenceInt(prefsection::Preference, pref::CribbageSquareFormTop,
                                      prefdefault::CribbageSquareFormTop);
    QPoint place =
        left > 0 ? QPoint(left, top) : area.center() - QPoint(form.width() / 2, form.height() / 2);
    place.setX(std::min(place.x(), area.right() - form.width()));
    place.setY(std::min(place.y(), area.bottom() - form.height()));
    form.move(place);
}

void SaveCribbageSquareWindow(const TfrmCribbage_Square& form) {
    WritePreferenceInt(prefsection::Preference, pref::CribbageSquareFormLeft, form.x());
    WritePreferenceInt(prefsection::Preference, pref::CribbageSquareFormTop, form.y());
}

} // namespace kel
