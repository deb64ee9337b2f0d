#include "shell/custom_help.h"

#include "core/game_rules.h"
#include "core/qt_text.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kel {

namespace {

QLabel* NewLabel(QWidget* parent, const char* name, const char* text, bool bold = false) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// A value shown in a sunken box, as the dialog's panels show them.
QLabel* NewValue(QWidget* parent, const char* name) {
    QLabel* value = NewLabel(parent, name, "");
    value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    value->setAlignment(Qt::AlignCenter);
    value->setMinimumWidth(90);
    return value;
}

QFrame* NewSeparator(QWidget* parent, const char* name) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// A value the summary does not set leaves the field as the dialog has it.
void SetValue(QLabel* field, const std::string& text) {
    if (!text.empty()) field->setText(Latin1(text));
}

} // namespace

TfrmCustomHelp::TfrmCustomHelp(QWidget* owner) : C_TAdvancedForm(owner) {
    setObjectName(QStringLiteral("frmCustomHelp"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    setFont(tahoma);
    auto* layout = new QVBoxLayout(this);
    Label9 = NewLabel(this, "Label9", "Customized game.", true);
    layout->addWidget(Label9);
    auto* from = new QHBoxLayout();
    Label1 = NewLabel(this, "Label1", "This game comes from:");
    lblGameFrom = NewLabel(this, "lblGameFrom", "", true);
    from->addWidget(Label1);
    from->addWidget(lblGameFrom, 1);
    layout->addLayout(from);
    Panel1 = NewSeparator(this, "Panel1");
    layout->addWidget(Panel1);

    auto* grid = new QGridLayout();
    lblName1 = NewLabel(this, "lblName1", "", true);
    lblName2 = NewLabel(this, "lblName2", "", true);
    grid->addWidget(lblName1, 0, 0, 1, 2);
    grid->addWidget(lblName2, 0, 2, 1, 2);
    Label3 = NewLabel(this, "Label3", "Cards dealt:");
    Label4 = NewLabel(this, "Label4", "Redeals:");
    Label6 = NewLabel(this, "Label6", "Tableau spaces:");
    Label5 = NewLabel(this, "Label5", "Cards dealt:");
    Label7 = NewLabel(this, "Label7", "Redeals:");
    Label8 = NewLabel(this, "Label8", "Tableau spaces:");
    pnlCardShuffeled1 = NewValue(this, "pnlCardShuffeled1");
    pnlRedeals1 = NewValue(this, "pnlRedeals1");
    pnlTableauFirstCard1 = NewValue(this, "pnlTableauFirstCard1");
    pnlCardShuffeled2 = NewValue(this, "pnlCardShuffeled2");
    pnlRedeals2 = NewValue(this, "pnlRedeals2");
    pnlTableauFirstCard2 = NewValue(this, "pnlTableauFirstCard2");
    QLabel* left[] = {Label3, Label4, Label6};
    QLabel* leftValues[] = {pnlCardShuffeled1, pnlRedeals1, pnlTableauFirstCard1};
    QLabel* right[] = {Label5, Label7, Label8};
    QLabel* rightValues[] = {pnlCardShuffeled2, pnlRedeals2, pnlTableauFirstCard2};
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(left[row], row + 1, 0);
        grid->addWidget(leftValues[row], row + 1, 1);
        grid->addWidget(right[row], row + 1, 2);
        grid->addWidget(rightValues[row], row + 1, 3);
    }
    grid->setColumnMinimumWidth(2, 110);
    grid->setHorizontalSpacing(10);
    layout->addLayout(grid);
    Panel3 = NewSeparator(this, "Panel3");
    layout->addWidget(Panel3);

    auto* standard = new QHBoxLayout();
    Label2 = NewLabel(this, "Label2", "Click this button to view ");
    lblGameFrom2 = NewLabel(this, "lblGameFrom2", "");
    btnHelpStandard = new QPushButton(QStringLiteral("&Rules"), this);
    btnHelpStandard->setObjectName(QStringLiteral("btnHelpStandard"));
    // The two labels read as one sentence: the blank that ends the first is the only gap.
    auto* sentence = new QHBoxLayout();
    sentence->setSpacing(0);
    sentence->addWidget(Label2);
    sentence->addWidget(lblGameFrom2, 1);
    standard->addLayout(sentence, 1);
    standard->addWidget(btnHelpStandard);
    layout->addLayout(standard);
    auto* bottom = new QHBoxLayout();
    bottom->addStretch(1);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    bottom->addWidget(btnOK);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnHelpStandard, &QPushButton::clicked, this, [this] { btnHelpStandardClick(); });
}

void TfrmCustomHelp::Fill(const CustomGameHelp& help) {
    setWindowTitle(Latin1(help.Caption));
    lblName1->setText(Latin1(help.GameName));
    lblName2->setText(Latin1(help.BaseGameName));
    lblGameFrom->setText(Latin1(help.BaseGameName));
    lblGameFrom2->setText(Latin1(help.BaseGameName + " rules"));
    baseGameNumber_ = help.BaseGameNumber;
    SetValue(pnlCardShuffeled1, help.CardsDealt.CustomValue);
    SetValue(pnlCardShuffeled2, help.CardsDealt.BaseValue);
    SetValue(pnlRedeals1, help.Redeals.CustomValue);
    SetValue(pnlRedeals2, help.Redeals.BaseValue);
    SetValue(pnlTableauFirstCard1, help.TableauSpaces.CustomValue);
    SetValue(pnlTableauFirstCard2, help.TableauSpaces.BaseValue);
}

void TfrmCustomHelp::btnOKClick() {
    accept();
}

void TfrmCustomHelp::btnHelpStandardClick() {
    if (baseGameNumber_ >= 0) ShowGameRules(static_cast<std::int16_t>(baseGameNumber_), "");
}

void TfrmCustomHelp::done(int result) {
    C_TAdvancedForm::done(result);
    FormClose();
}

void TfrmCustomHelp::FormClose() {
    hide();
    Shell().UpdateAllWindows();
}

void ShowCustomGameHelpDialog(QWidget* owner, const CustomGameHelp& help) {
    TfrmCustomHelp dialog(owner);
    dialog.Fill(help);
    dialog.exec();
}

} // namespace kel
