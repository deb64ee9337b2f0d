#include "shell/memory_end.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kel {

namespace {

constexpr int MarkSize = 36;

const char* const PageNames[] = {"Pairs", "Ace-To-King", "Forget me not", "Concentration"};
// The names of each page's own labels: per match, per miss and the total.
const char* const EachNames[][3] = {{"lblEachMatch", "lblEachMiss", "lblTotalPair"},
                                    {"lblEachSequence", "lblMissSequence", "lblTotalSequence"},
                                    {"lblEachFmn", "lblMissFmn", "LblTotalFmn"},
                                    {"lblEachCon", "lblMissCon", "lblTotalCon"}};
const char* const PageSuffix[] = {"", "Sequence", "Fmn", "Con"};
const char* const ImageNames[] = {"imgPair", "imgSequence", "imgForgetMeNot", "imgConcentration"};

// A round mark: green with a tick for a won game, red with a cross for a lost one.
QPixmap ResultMark(bool won) {
    QPixmap mark(MarkSize, MarkSize);
    mark.fill(Qt::transparent);
    QPainter p(&mark);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(won ? QColor(40, 170, 60) : QColor(200, 40, 40));
    p.drawEllipse(QRectF(1, 1, MarkSize - 2, MarkSize - 2));
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    if (won) {
        p.drawLine(QPointF(10, 19), QPointF(16, 25));
        p.drawLine(QPointF(16, 25), QPointF(27, 11));
    } else {
        p.drawLine(QPointF(11, 11), QPointF(25, 25));
        p.drawLine(QPointF(25, 11), QPointF(11, 25));
    }
    return mark;
}

QLabel* Cell(QGridLayout* grid, const QString& name, int row, int column,
             const QString& text = {}) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(label, row, column);
    return label;
}

} // namespace

TfrmMemoryEnd::TfrmMemoryEnd(QWidget* owner) : C_TAdvancedForm(owner) {
    setObjectName(QStringLiteral("frmMemoryEnd"));
    setWindowTitle(QStringLiteral("Game [lost] [won]"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    setFont(font);
    auto* layout = new QVBoxLayout(this);
    Notebook1 = new QStackedWidget;
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    layout->addWidget(Notebook1);
    grbGrid = nullptr;
    for (int p = 0; p < 4; ++p) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(PageNames[p]));
        auto* grid = new QGridLayout;
        QWidget* holder = page;
        if (p == 0) {
            grbGrid = new QGroupBox(QStringLiteral("Grid"));
            grbGrid->setObjectName(QStringLiteral("grbGrid"));
            auto* pageLayout = new QVBoxLayout(page);
            pageLayout->addWidget(grbGrid);
            holder = grbGrid;
        }
        holder->setLayout(grid);
        const QString suffix = QString::fromLatin1(PageSuffix[p]);
        Page& labels = pages[static_cast<std::size_t>(p)];
        grid->addWidget(new QLabel(QStringLiteral("Start score:")), 0, 0);
        labels.startScore = Cell(grid, QStringLiteral("lblStartScore") + suffix, 0, 3);
        grid->addWidget(
            new QLabel(p == 1 ? QStringLiteral("Cards in sequence:") : QStringLiteral("Matches:")),
            1, 0);
        labels.matches = Cell(grid, QStringLiteral("lblMatches") + suffix, 1, 1);
        grid->addWidget(new QLabel(QStringLiteral("x")), 1, 2);
        labels.eachMatch = Cell(grid, QString::fromLatin1(EachNames[p][0]), 1, 3);
        labels.totMatches = Cell(grid, QStringLiteral("lblTotMatches") + suffix, 1, 4);
        grid->addWidget(new QLabel(QStringLiteral("Misses:")), 2, 0);
        labels.misses = Cell(grid, QStringLiteral("lblMisses") + suffix, 2, 1);
        grid->addWidget(new QLabel(QStringLiteral("x")), 2, 2);
        labels.eachMiss = Cell(grid, QString::fromLatin1(EachNames[p][1]), 2, 3);
        labels.totMisses = Cell(grid, QStringLiteral("lblTotMisses") + suffix, 2, 4);
        grid->addWidget(new QLabel(QStringLiteral("Total:")), 3, 0);
        labels.total = Cell(grid, QString::fromLatin1(EachNames[p][2]), 3, 4);
        labels.image = new QLabel;
        labels.image->setObjectName(QString::fromLatin1(ImageNames[p]));
        labels.image->setFixedSize(MarkSize, MarkSize);
        grid->addWidget(labels.image, 3, 5);
        grid->addWidget(new QLabel(QStringLiteral("(Score to win:")), 4, 0, 1, 3);
        labels.scoreToWin = Cell(grid, QStringLiteral("lblScoreToWin") + suffix, 4, 3);
        grid->addWidget(new QLabel(QStringLiteral("Points: per match")), 5, 0, 1, 2);
        labels.eachMatch2 = Cell(grid, QString::fromLatin1(EachNames[p][0]) + "2", 5, 3);
        grid->addWidget(new QLabel(QStringLiteral("per miss")), 6, 0, 1, 2);
        labels.eachMiss2 = Cell(grid, QString::fromLatin1(EachNames[p][1]) + "2", 6, 3);
        Notebook1->addWidget(page);
    }
    imgGreen = new QLabel(this);
    imgGreen->setObjectName(QStringLiteral("imgGreen"));
    imgGreen->setPixmap(ResultMark(true));
    imgGreen->hide();
    imgRed = new QLabel(this);
    imgRed->setObjectName(QStringLiteral("imgRed"));
    imgRed->setPixmap(ResultMark(false));
    imgRed->hide();
    auto* buttons = new QHBoxLayout;
    btnNuova = new QPushButton(QStringLiteral("New"));
    btnApriPartita = new QPushButton(QStringLiteral("Open"));
    btnRipeti = new QPushButton(QStringLiteral("Repeat"));
    for (QPushButton* hidden : {btnNuova, btnApriPartita, btnRipeti})
        hidden->hide();
    btnOK = new QPushButton(QStringLiteral("OK"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    FormCreate();
}

void TfrmMemoryEnd::FormCreate() {
    static const char* const values[][2] = {{"10", "-2"}, {"15", "-1"}, {"10", "0"}, {"7", "-1"}};
    for (std::size_t p = 0; p < pages.size(); ++p) {
        Page& page = pages[p];
        page.startScore->setText(QStringLiteral("-52"));
        for (QLabel* label : {page.eachMatch, page.eachMatch2})
            label->setText(QString::fromLatin1(values[p][0]));
        for (QLabel* label : {page.eachMiss, page.eachMiss2})
            label->setText(QString::fromLatin1(values[p][1]));
    }
}

void TfrmMemoryEnd::ShowFigures(const MemoryEndFigures& f) {
    won_ = f.won;
    setWindowTitle(f.won ? QStringLiteral("Game Won") : QStringLiteral("Game Lost"));
    const int index = static_cast<int>(f.page);
    Page& page = pages[static_cast<std::size_t>(index)];
    const auto set = [](QLabel* label, const std::string& text) {
        label->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    };
    set(page.matches, f.matches);
    set(page.misses, f.misses);
    set(page.totMatches, f.totMatches);
    set(page.totMisses, f.totMisses);
    set(page.total, f.total);
    set(page.scoreToWin, f.scoreToWin);
    if (f.page == MemoryEndPage::Pairs && !f.gridCaption.empty())
        grbGrid->setTitle(QString::fromLatin1(f.gridCaption.c_str()));
    Notebook1->setCurrentIndex(index);
    FormShow();
}

void TfrmMemoryEnd::FormShow() {
    Page& page = pages[static_cast<std::size_t>(Notebook1->currentIndex())];
    page.image->setPixmap((won_ ? imgGreen : imgRed)->pixmap());
}

void TfrmMemoryEnd::btnOKClick() {
    accept();
}

} // namespace kel
