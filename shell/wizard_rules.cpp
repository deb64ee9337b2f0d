#include "shell/wizard_rules.h"

#include "core/cfg_record.h"
#include "core/game_end.h"
#include "core/game_rules.h"
#include "core/games_dat_format.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/message_service.h"
#include "core/qt_text.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/state_banks.h"
#include "core/util1.h"
#include "render/game_setup.h"
#include "rules/game_flow.h"
#include "shell/fast_search.h"
#include "shell/open_game.h"
#include "shell/res_image.h"
#include "shell/select_number.h"
#include "shell/up_down_button.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace kel {

namespace {

// The wizard's own codes, as the rule string stores them.
enum DirectionCode { DirUp = 0, DirDown = 1, DirUpOrDown = 2 };
enum SuitCode {
    SuitSame = 0,
    SuitAlternating = 1,
    SuitRegardless = 2,
    SuitColor = 3,
    SuitAnyButOwn = 4
};
enum SpacesCode { SpacesKing = 1, SpacesAny = 2, SpacesNone = 3 };

// The gradient of the start page's left picture, top and bottom.
const QColor GradientTop(140, 170, 230);
const QColor GradientBottom(0, 51, 153);

constexpr int MaxCardsPerClick = 104;

// The built-in game a game is made from: itself, or a custom game's base game.
int BuiltInGameOf(int number) {
    if (number < gamesdat::kFirstCustomGameNumber) return number;
    int base = -1;
    std::string ruleLine;
    MainGame.FindCustomGame(number, base, ruleLine);
    return base;
}

// A rule code of GameRules as the wizard's code; -1 when the wizard has none for it.
int DirectionOfRule(int rule) {
    switch (rule) {
    case 0:
        return DirDown;
    case 1:
        return DirUp;
    case 2:
        return DirUpOrDown;
    default:
        return -1;
    }
}

int SuitOfRule(int rule) {
    switch (rule) {
    case 0:
        return SuitSame;
    case 1:
        return SuitColor;
    case 2:
        return SuitRegardless;
    case 3:
        return SuitAlternating;
    case 21:
        return SuitAnyButOwn;
    default:
        return -1;
    }
}

void CheckCode(QButtonGroup* group, int code) {
    if (code < 0) return;
    if (QAbstractButton* button = group->button(code)) button->setChecked(true);
}

// A group of option buttons that does not apply: disabled and none of them checked.
void TurnGroupOff(QButtonGroup* group) {
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons()) {
        button->setChecked(false);
        button->setEnabled(false);
    }
    group->setExclusive(true);
}

bool AllEnabled(const QButtonGroup* group) {
    const QList<QAbstractButton*> buttons = group->buttons();
    return std::all_of(buttons.begin(), buttons.end(),
                       [](const QAbstractButton* button) { return button->isEnabled(); });
}

bool IsDigits(const QString& text) {
    return IsDigitsOnly(FromQ(text));
}

QLabel* NewLabel(QWidget* parent, const QString& text, bool bold = false, bool wrap = true) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(wrap);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

QRadioButton* NewOption(QButtonGroup* group, QLayout* layout, const char* name, const char* caption,
                        int code) {
    auto* button = new QRadioButton(QString::fromLatin1(caption));
    button->setObjectName(QString::fromLatin1(name));
    group->addButton(button, code);
    layout->addWidget(button);
    return button;
}

} // namespace

// ---- creation ----

TfrmWizardRules::TfrmWizardRules(QWidget* owner) : C_TAdvancedForm(owner) {
    setObjectName(QStringLiteral("frmWizardRules"));
    gameNumber_ = CurrentGameNumber();
    gameName_ = TrimRightSpaces(GetCfg(CfgGameName));
    CreatePages();
    ShowPage(0);
    LoadWizardControls();
    setWindowTitle(Latin1(WizardCaptionText + gameName_ + "]"));
    UpdateTotalDealsLabel();
    edtName->setText(Latin1(gameName_));
    lblGameName->setText(Latin1(gameName_));
    setFixedSize(sizeHint().expandedTo(QSize(520, 380)));
}

QWidget* TfrmWizardRules::AddPage(const char* caption, const char* heading) {
    auto* page = new QWidget(Notebook1);
    page->setObjectName(QString::fromLatin1(caption));
    auto* layout = new QVBoxLayout(page);
    // The heading band with the wizard's picture at its right.
    auto* band = new QFrame(page);
    band->setAutoFillBackground(true);
    QPalette palette = band->palette();
    palette.setColor(QPalette::Window, Qt::white);
    band->setPalette(palette);
    auto* bandLayout = new QHBoxLayout(band);
    bandLayout->addWidget(NewLabel(band, QString::fromLatin1(heading), true, false), 1);
    auto* icon = new QLabel(band);
    icon->setPixmap(LoadResSeeThrough("MN_RULESWIZARD"));
    bandLayout->addWidget(icon);
    layout->addWidget(band);
    pageCaptions_.emplace_back(caption);
    Notebook1->addWidget(page);
    return page;
}

void TfrmWizardRules::AddQuestion(QWidget* page, const char* text) {
    auto* row = new QHBoxLayout();
    auto* arrow = new QLabel(page);
    arrow->setPixmap(LoadResSeeThrough("MN_ARROW_RIGHT"));
    arrow->setAlignment(Qt::AlignTop);
    row->addWidget(arrow);
    row->addWidget(NewLabel(page, QString::fromLatin1(text)), 1);
    static_cast<QVBoxLayout*>(page->layout())->addLayout(row);
}

void TfrmWizardRules::CreatePages() {
    auto* layout = new QVBoxLayout(this);
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    layout->addWidget(Notebook1, 1);

    // Start: the picture at the left, the welcome at the right.
    {
        auto* page = new QWidget(Notebook1);
        page->setObjectName(QString::fromLatin1(WizardStartPage));
        auto* row = new QHBoxLayout(page);
        row->setContentsMargins(0, 0, 0, 0);
        imgPanelLeft = new QLabel(page);
        imgPanelLeft->setObjectName(QStringLiteral("imgPanelLeft"));
        QImage gradient(140, 300, QImage::Format_RGB32);
        GradientFillVertical(gradient, gradient.rect(), GradientTop, GradientBottom);
        imgPanelLeft->setPixmap(QPixmap::fromImage(gradient));
        imgPanelLeft->setScaledContents(true);
        imgPanelLeft->setFixedWidth(140);
        row->addWidget(imgPanelLeft);
        auto* text = new QVBoxLayout();
        QLabel* welcome = NewLabel(page, QStringLiteral("Welcome to the Rules Wizard"), true);
        QFont big = welcome->font();
        big.setPointSizeF(big.pointSizeF() * 1.5);
        welcome->setFont(big);
        text->addWidget(welcome);
        text->addWidget(NewLabel(
            page, QStringLiteral("The Rules Wizard allows you to create an unlimited number of "
                                 "new games by customizing the rules of existing games.")));
        QString steps;
        for (const char* step :
             {"Set the Foundation rules", "Set the Tableau rules", "Set the Stock rules",
              "Set the Redeal rules", "Assign a name for the new game"})
            steps += QStringLiteral("\u2022  ") + QString::fromLatin1(step) + QLatin1Char('\n');
        text->addWidget(NewLabel(page, steps.trimmed()));
        auto* note = new QHBoxLayout();
        imgInfo = new QLabel(page);
        imgInfo->setObjectName(QStringLiteral("imgInfo"));
        imgInfo->setPixmap(LoadResSeeThrough("BTN_INFO_SMALL"));
        imgInfo->setAlignment(Qt::AlignTop);
        note->addWidget(imgInfo);
        note->addWidget(
            NewLabel(page, QStringLiteral("The new game will be added to the \"Customized "
                                          "games\" folder of the game chooser.")),
            1);
        text->addLayout(note);
        text->addStretch(1);
        text->addWidget(NewLabel(page, QStringLiteral("To continue, click Next.")));
        row->addLayout(text, 1);
        pageCaptions_.emplace_back(WizardStartPage);
        Notebook1->addWidget(page);
    }

    // Foundations and tableau: a direction group and a suit group each.
    auto directionAndSuit = [](QWidget* page, QButtonGroup*& direction, QButtonGroup*& suit,
                               QRadioButton** d, QRadioButton** s, const char* prefix) {
        auto* row = new QHBoxLayout();
        auto* dirBox = new QGroupBox(QStringLiteral("Direction"), page);
        auto* dirLayout = new QVBoxLayout(dirBox);
        direction = new QButtonGroup(page);
        const std::string p = prefix;
        d[0] = NewOption(direction, dirLayout, (p + "Up").c_str(), "&Up", DirUp);
        d[1] = NewOption(direction, dirLayout, (p + "Down").c_str(), "&Down", DirDown);
        d[2] =
            NewOption(direction, dirLayout, (p + "UpOrDown").c_str(), "U&p or Down", DirUpOrDown);
        dirLayout->addStretch(1);
        auto* suitBox = new QGroupBox(QStringLiteral("Suit"), page);
        auto* suitLayout = new QVBoxLayout(suitBox);
        suit = new QButtonGroup(page);
        s[0] = NewOption(suit, suitLayout, (p + "Suit").c_str(), "In &suit", SuitSame);
        s[1] = NewOption(suit, suitLayout, (p + "Regardl").c_str(), "&Regardless of suit",
                         SuitRegardless);
        s[2] = NewOption(suit, suitLayout, (p + "Alternating").c_str(), "In  a&lternating colors",
                         SuitAlternating);
        s[3] = NewOption(suit, suitLayout, (p + "AnyButOwn").c_str(), "O&n any suit but its own",
                         SuitAnyButOwn);
        s[4] = NewOption(suit, suitLayout, (p + "Color").c_str(), "In &color", SuitColor);
        row->addWidget(dirBox);
        row->addWidget(suitBox, 1);
        static_cast<QVBoxLayout*>(page->layout())->addLayout(row);
        d[0]->setChecked(true);
        s[0]->setChecked(true);
    };
    {
        QWidget* page = AddPage(WizardFoundationsPage, "Foundations rules");
        AddQuestion(page, "How do you want to build on the foundations?");
        QRadioButton* d[3];
        QRadioButton* s[5];
        directionAndSuit(page, foundationDirection_, foundationSuit_, d, s, "rb_Found_");
        rb_Found_Up = d[0], rb_Found_Down = d[1], rb_Found_UpOrDown = d[2];
        rb_Found_Suit = s[0], rb_Found_Regardl = s[1], rb_Found_Alternating = s[2];
        rb_Found_AnyButOwn = s[3], rb_Found_Color = s[4];
        static_cast<QVBoxLayout*>(page->layout())->addStretch(1);
    }
    {
        QWidget* page = AddPage(WizardTableauPage, "Tableau rules");
        AddQuestion(page, "How do you want to build on the tableau piles?");
        QRadioButton* d[3];
        QRadioButton* s[5];
        directionAndSuit(page, tableauDirection_, tableauSuit_, d, s, "rb_Tabl_");
        rb_Tabl_Up = d[0], rb_Tabl_Down = d[1], rb_Tabl_UpOrDown = d[2];
        rb_Tabl_Suit = s[0], rb_Tabl_Regardl = s[1], rb_Tabl_Alternating = s[2];
        rb_Tabl_AnyButOwn = s[3], rb_Tabl_Color = s[4];
        AddQuestion(page, "With which card do you want to fill the empty tableau piles?");
        auto* spaces = new QVBoxLayout();
        tableauSpaces_ = new QButtonGroup(page);
        rb_Tabl_Spaces_Any = NewOption(tableauSpaces_, spaces, "rb_Tabl_Spaces_Any",
                                       "&Any card or legal sequence", SpacesAny);
        rb_Tabl_Spaces_King =
            NewOption(tableauSpaces_, spaces, "rb_Tabl_Spaces_King",
                      "&King only or a pile with a King at the top. Or 1 rank below the base card",
                      SpacesKing);
        rb_Tabl_Spaces_None = NewOption(tableauSpaces_, spaces, "rb_Tabl_Spaces_None",
                                        "N&one (spaces cannot be filled)", SpacesNone);
        rb_Tabl_Spaces_Any->setChecked(true);
        static_cast<QVBoxLayout*>(page->layout())->addLayout(spaces);
        static_cast<QVBoxLayout*>(page->layout())->addStretch(1);
    }
    {
        QWidget* page = AddPage(WizardStockPage, "Stock rules");
        AddQuestion(page, "What is the number of card(s) do you want to deal to the waste pile "
                          "by clicking once on the stock?");
        auto* row = new QHBoxLayout();
        lblCardsShuffeled = NewLabel(page, QStringLiteral("Number of card(s):"), false, false);
        edtCardsShuffeled = new QLineEdit(QStringLiteral("0"), page);
        edtCardsShuffeled->setObjectName(QStringLiteral("edtCardsShuffeled"));
        edtCardsShuffeled->setMaxLength(3);
        edtCardsShuffeled->setFixedWidth(48);
        spnCardsShuffeled = new UpDownButton(edtCardsShuffeled, 0, MaxCardsPerClick, page);
        lblCardsShuffeled->setBuddy(edtCardsShuffeled);
        row->addWidget(lblCardsShuffeled);
        row->addWidget(edtCardsShuffeled);
        row->addWidget(spnCardsShuffeled);
        row->addStretch(1);
        static_cast<QVBoxLayout*>(page->layout())->addLayout(row);
        static_cast<QVBoxLayout*>(page->layout())->addStretch(1);
        connect(edtCardsShuffeled, &QLineEdit::textChanged, this,
                [this] { edtCardsShuffeledChange(); });
    }
    {
        QWidget* page = AddPage(WizardRedealPage, "Redeal rules");
        AddQuestion(page, "How many redeals of the stock do you want to allow for this game?");
        auto* options = new QVBoxLayout();
        redeals_ = new QButtonGroup(page);
        rb_Redeal_Unlimited =
            NewOption(redeals_, options, "rb_Redeal_Unlimited", "&Unlimited redeals", 0);
        auto* specified = new QHBoxLayout();
        rb_Redeal_Specified = new QRadioButton(QStringLiteral("Specified nu&mber:"), page);
        rb_Redeal_Specified->setObjectName(QStringLiteral("rb_Redeal_Specified"));
        redeals_->addButton(rb_Redeal_Specified, 1);
        edtRedealsNumber = new QLineEdit(QStringLiteral("0"), page);
        edtRedealsNumber->setObjectName(QStringLiteral("edtRedealsNumber"));
        edtRedealsNumber->setMaxLength(3);
        edtRedealsNumber->setFixedWidth(48);
        spnRedealsNumber = new UpDownButton(edtRedealsNumber, 0, MaxWizardRedeals, page);
        lblTotDeals = NewLabel(page, QString(), false, false);
        lblTotDeals->setObjectName(QStringLiteral("lblTotDeals"));
        specified->addWidget(rb_Redeal_Specified);
        specified->addWidget(edtRedealsNumber);
        specified->addWidget(spnRedealsNumber);
        specified->addWidget(lblTotDeals);
        specified->addStretch(1);
        options->addLayout(specified);
        rb_Redeal_None =
            NewOption(redeals_, options, "rb_Redeal_None", "No redeals (&only 1 deal)", 2);
        rb_Redeal_Specified->setChecked(true);
        static_cast<QVBoxLayout*>(page->layout())->addLayout(options);
        static_cast<QVBoxLayout*>(page->layout())->addStretch(1);
        connect(edtRedealsNumber, &QLineEdit::textChanged, this,
                [this] { edtRedealsNumberChange(); });
        connect(rb_Redeal_Unlimited, &QRadioButton::clicked, this,
                [this] { rb_Redeal_UnlimitedClick(); });
        connect(rb_Redeal_Specified, &QRadioButton::clicked, this,
                [this] { rb_Redeal_SpecifiedClick(); });
        connect(rb_Redeal_None, &QRadioButton::clicked, this, [this] { rb_Redeal_NoneClick(); });
    }
    {
        QWidget* page = AddPage(WizardFinishPage, "Name the game");
        AddQuestion(page, "Type a name for the new game:");
        edtName = new QLineEdit(page);
        edtName->setObjectName(QStringLiteral("edtName"));
        edtName->setMaxLength(MaxCustomGameNameLength);
        auto* layout = static_cast<QVBoxLayout*>(page->layout());
        layout->addWidget(edtName);
        layout->addWidget(NewLabel(
            page, QStringLiteral("The game will appear in the \"Customized games\" folder.")));
        layout->addSpacing(12);
        layout->addWidget(NewLabel(page, QStringLiteral("The rules of this game stay untouched:")));
        lblGameName = NewLabel(page, QString(), true);
        lblGameName->setObjectName(QStringLiteral("lblGameName"));
        layout->addWidget(lblGameName);
        layout->addStretch(1);
    }

    // The bottom bar.
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    btnBack = new QPushButton(QStringLiteral("< &Back"), this);
    btnNext = new QPushButton(QStringLiteral("&Next >"), this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnNext->setDefault(true);
    for (QPushButton* button : {btnBack, btnNext, btnCancel})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(btnBack, &QPushButton::clicked, this, [this] { btnBackClick(); });
    connect(btnNext, &QPushButton::clicked, this, [this] { btnNextClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
}

// ---- loading and reading the controls ----

void TfrmWizardRules::LoadWizardControls() {
    spnCardsShuffeled->SetPosition(Rule(RuleCardsPerStockClick));

    const int passes = Rule(RuleDealsAllowed);
    if (passes == -1) {
        rb_Redeal_Unlimited->setChecked(true);
        SetRedealNumberEnabled(false);
    } else if (passes == 0) {
        rb_Redeal_None->setChecked(true);
        SetRedealNumberEnabled(false);
    } else {
        rb_Redeal_Specified->setChecked(true);
        spnRedealsNumber->SetPosition(passes - 1);
        SetRedealNumberEnabled(true);
    }

    // The deal puts a rank in place of the King rule (91), so the definition decides.
    const int spaces = Rule(RuleTableauEmptyRule);
    const int builtIn = BuiltInGameOf(gameNumber_);
    const int defined = builtIn >= 0 ? ReadGameRuleRows(builtIn, {RuleTableauEmptyRule})[0] : 0;
    if (spaces == 13 || defined == 91)
        rb_Tabl_Spaces_King->setChecked(true);
    else if (spaces == 0)
        rb_Tabl_Spaces_None->setChecked(true);
    else
        rb_Tabl_Spaces_Any->setChecked(true);

    CheckCode(tableauSuit_, SuitOfRule(Rule(RuleTableauSuitRule)));
    CheckCode(tableauDirection_, DirectionOfRule(Rule(RuleTableauDirection)));
    CheckCode(foundationSuit_, SuitOfRule(Rule(RuleFoundationSuitRule)));
    CheckCode(foundationDirection_, DirectionOfRule(Rule(RuleFoundationDirection)));

    GameRuleFlags flags = GetGameRuleFlags(gameNumber_);
    // Building in a direction means nothing without the suit rule it goes with.
    flags.TableauDirection = flags.TableauDirection && flags.TableauSuit;
    flags.FoundationDirection = flags.FoundationDirection && flags.FoundationSuit;
    if (!flags.Stock)
        for (QWidget* control : std::initializer_list<QWidget*>{
                 lblCardsShuffeled, edtCardsShuffeled, spnCardsShuffeled})
            control->setEnabled(false);
    if (!flags.Redeal)
        for (QWidget* control : std::initializer_list<QWidget*>{
                 rb_Redeal_Unlimited, rb_Redeal_Specified, rb_Redeal_None, edtRedealsNumber,
                 spnRedealsNumber, lblTotDeals})
            control->setEnabled(false);
    if (!flags.TableauSpaces) TurnGroupOff(tableauSpaces_);
    if (!flags.TableauDirection) TurnGroupOff(tableauDirection_);
    if (!flags.TableauSuit) TurnGroupOff(tableauSuit_);
    if (!flags.FoundationDirection) TurnGroupOff(foundationDirection_);
    if (!flags.FoundationSuit) TurnGroupOff(foundationSuit_);
    nothingToCustomize_ = !flags.Stock && !flags.Redeal && !flags.TableauSpaces &&
                          !flags.TableauDirection && !flags.TableauSuit &&
                          !flags.FoundationDirection && !flags.FoundationSuit;
}

bool TfrmWizardRules::ReadWizardValues(bool withMessages, CustomRuleCodes& codes) {
    codes = CustomRuleCodes{};
    const QString cards = edtCardsShuffeled->text();
    if (edtCardsShuffeled->isEnabled() && !cards.isEmpty()) {
        if (!IsDigits(cards)) {
            if (withMessages) Refuse(NumbersOnlyText, edtCardsShuffeled);
            return false;
        }
        codes.CardsPerClick = cards.toInt();
    }

    if (rb_Redeal_Specified->isEnabled()) {
        if (rb_Redeal_Unlimited->isChecked()) {
            codes.Passes = -1;
        } else if (rb_Redeal_None->isChecked()) {
            codes.Passes = 0;
        } else {
            const QString redeals = edtRedealsNumber->text();
            if (!redeals.isEmpty()) {
                if (!IsDigits(redeals)) {
                    if (withMessages) Refuse(NumbersOnlyText, edtRedealsNumber);
                    return false;
                }
                // One more would not fit the rule string and the choice would be lost.
                if (redeals.toInt() > MaxWizardRedeals) {
                    if (withMessages) Refuse(TooManyRedealsText, edtRedealsNumber);
                    return false;
                }
                codes.Passes = redeals.toInt() + 1;
            }
        }
    }

    if (AllEnabled(tableauSpaces_) && tableauSpaces_->checkedId() > 0)
        codes.EmptyPiles = tableauSpaces_->checkedId();
    codes.TableauDirection = tableauDirection_->checkedId();
    codes.TableauSuit = tableauSuit_->checkedId();
    codes.FoundationDirection = foundationDirection_->checkedId();
    codes.FoundationSuit = foundationSuit_->checkedId();
    return true;
}

void TfrmWizardRules::UpdateTotalDealsLabel() {
    if (rb_Redeal_Unlimited->isChecked()) {
        lblTotDeals->hide();
        return;
    }
    if (rb_Redeal_None->isChecked()) {
        lblTotDeals->setText(QStringLiteral("(1 deal in all)"));
        lblTotDeals->show();
        return;
    }
    const QString redeals = edtRedealsNumber->text();
    if (redeals.trimmed().isEmpty() || !IsDigits(redeals)) {
        lblTotDeals->hide();
        return;
    }
    lblTotDeals->setText(QStringLiteral("(%1 deals in all)").arg(redeals.toInt() + 1));
    lblTotDeals->show();
}

void TfrmWizardRules::SetRedealNumberEnabled(bool on) {
    edtRedealsNumber->setEnabled(on);
    spnRedealsNumber->setEnabled(on);
}

void TfrmWizardRules::Refuse(const std::string& text, QWidget* field) {
    ShowInfo(text);
    if (field) field->setFocus();
}

// ---- navigation ----

std::string TfrmWizardRules::ActivePage() const {
    const int index = Notebook1->currentIndex();
    if (index < 0 || index >= static_cast<int>(pageCaptions_.size())) return std::string();
    return pageCaptions_[static_cast<std::size_t>(index)];
}

void TfrmWizardRules::ShowPage(int index) {
    Notebook1->setCurrentIndex(index);
    Notebook1PageChanged();
}

void TfrmWizardRules::Notebook1PageChanged() {
    const std::string page = ActivePage();
    btnBack->setEnabled(page != WizardStartPage);
    btnNext->setText(page == WizardFinishPage ? QStringLiteral("&Finish")
                                              : QStringLiteral("&Next >"));
}

void TfrmWizardRules::btnNextClick() {
    if (nothingToCustomize_) {
        ShowInfo("The game " + gameName_ + " " + CannotBeCustomizedText);
        return;
    }
    const std::string page = ActivePage();
    if (page == WizardStockPage) {
        const QString cards = edtCardsShuffeled->text();
        if (!cards.isEmpty() && !IsDigits(cards)) {
            Refuse(NumbersOnlyText, edtCardsShuffeled);
            return;
        }
    }
    if (page == WizardRedealPage && rb_Redeal_Specified->isChecked()) {
        CustomRuleCodes codes;
        if (!ReadWizardValues(true, codes)) return;
    }
    if (page == WizardFinishPage) {
        if (btnOKClick()) accept();
        return;
    }
    ShowPage(std::min(Notebook1->currentIndex() + 1, Notebook1->count() - 1));
}

void TfrmWizardRules::btnBackClick() {
    ShowPage(std::max(Notebook1->currentIndex() - 1, 0));
}

void TfrmWizardRules::btnCancelClick() {
    reject();
}

// ---- the number fields and the redeal options ----

void TfrmWizardRules::edtCardsShuffeledChange() {
    // The spin buttons' lowest value that stays in the field is 1.
    if (edtCardsShuffeled->text() == QLatin1String("0"))
        edtCardsShuffeled->setText(QStringLiteral("1"));
}

void TfrmWizardRules::edtRedealsNumberChange() {
    if (edtRedealsNumber->text() == QLatin1String("0"))
        edtRedealsNumber->setText(QStringLiteral("1"));
    UpdateTotalDealsLabel();
}

void TfrmWizardRules::rb_Redeal_UnlimitedClick() {
    SetRedealNumberEnabled(false);
    UpdateTotalDealsLabel();
}

void TfrmWizardRules::rb_Redeal_SpecifiedClick() {
    SetRedealNumberEnabled(true);
    UpdateTotalDealsLabel();
}

void TfrmWizardRules::rb_Redeal_NoneClick() {
    SetRedealNumberEnabled(false);
    UpdateTotalDealsLabel();
}

// ---- the finish step ----

bool TfrmWizardRules::btnOKClick() {
    const QString typed = edtName->text();
    const std::string refusal = CustomGameNameRefusal(typed);
    if (!refusal.empty()) {
        Refuse(refusal, edtName);
        return false;
    }
    const std::string name = CustomGameNameFromTyped(typed);
    CustomRuleCodes codes;
    if (!ReadWizardValues(true, codes)) return false;

    const int number = NextCustomGameNumber();
    if (number == NoFreeCustomGameNumber) {
        Refuse(NoCustomGameNumberText, edtName);
        return false;
    }
    const int baseGame = BuiltInGameOf(gameNumber_);
    if (baseGame < 0) {
        const std::string fault = CustomGameFaultText(gameNumber_);
        Refuse(fault.empty() ? "The game " + gameName_ + " " + CannotBeCustomizedText : fault,
               nullptr);
        return false;
    }
    if (!AppendCustomGameRecord(number, name, baseGame, BuildCustomRuleString(codes))) return false;

    hide();
    Shell().UpdateAllWindows();
    if (frmOpenGame) frmOpenGame->RefreshCustomGamesNode();

    if (GetStateFlag(GameInProgress) == 0 || GetStateFlag(GameWonFlag) != 0) return true;
    if (!Messages().ConfirmYesNo(std::string(StartNewGameQuestion) + "\r" + name + "\r" +
                                 QuitCurrentGameQuestion))
        return true;
    // A game that ends won hands over to its winning sequence; the new game waits.
    if (EndGame()) return true;
    ResetSessionCounters();
    SetCfg(CfgGameNumber, IntToStrZero(number, CfgGameNumber.Len));
    SetCfg(CfgGameName, name);
    LoadStoredGameRules();
    SetupGame();
    // The new game takes its base game's autoplay choice.
    ApplyGameAutoplay(baseGame);
    WriteGameAutoplay(number);
    Shell().ClearSaveFileName();
    StartGame(true, true, StartWithNewDeal, false);
    return true;
}

// ---- closing ----

void TfrmWizardRules::done(int result) {
    C_TAdvancedForm::done(result);
    FormClose();
}

void TfrmWizardRules::FormClose() {
    if (closed_) return;
    closed_ = true;
    hide();
    Shell().UpdateAllWindows();
    SelectGameInChooser(CurrentGameNumber());
    // Every list of the fast search may show the new game (all games, the customized
    // games, the recent games).
    if (frmFastSearch && frmFastSearch->isVisible()) RefreshFastSearchList();
}

void ShowRulesWizard(QWidget* owner) {
    std::optional<TfrmWizardRules> wizard;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    wizard.emplace(owner);
    QApplication::restoreOverrideCursor();
    wizard->exec();
}

} // namespace kel
