#include "shell/wizard_rules.h"

#include "core/cfg_record.h"
#include "core/custom_games.h"
#include "core/game_rules.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_service.h"
#include "core/state_banks.h"
#include "core/util1.h"
#include "render/globals.h"
#include "shell/select_number.h"
#include "shell/up_down_button.h"
#include "test_application.h"
#include "tests/core/test_files.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace kel {
namespace {

// The information boxes and the Yes/No questions, with scripted answers (No when none).
class WizardMessages : public MessageService {
public:
    void Info(const std::string& text) override { infos.push_back(text); }
    bool ConfirmYesNo(const std::string& text) override {
        questions.push_back(text);
        if (answers.empty()) return false;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    std::vector<std::string> infos;
    std::vector<std::string> questions;
    std::deque<bool> answers;
};

constexpr int Klondike = 0;
constexpr int FreeCell = 1;
constexpr int SirTommy = 19;

class WizardRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::TestApplication();
        ResetCoreGlobals();
        ResetRenderGlobals();
        ASSERT_TRUE(dataFolder.isValid());
        DataFolderPath = dataFolder.path().toStdString() + "/";
        ProgramFolderPath = std::string(KEL_PROGRAM_DIR "/");
        ASSERT_TRUE(MainGame.LoadGameList());
        CreateCfg();
        SetMessageService(&messages);
    }
    void TearDown() override {
        SetMessageService(nullptr);
        ResetCoreGlobals();
        ResetRenderGlobals();
    }

    // The game becomes the current one with its rules loaded, as after its setup.
    void Current(int number) {
        SetCfg(CfgGameNumber, IntToStrZero(number, 4));
        std::string name;
        MainGame.GameNameFromNumber(number, name);
        SetCfg(CfgGameName, name);
        GameRules.fill(0);
        ASSERT_TRUE(LoadGameRules());
    }
    std::unique_ptr<TfrmWizardRules> Wizard() {
        auto wizard = std::make_unique<TfrmWizardRules>();
        wizard->setAttribute(Qt::WA_DontShowOnScreen);
        return wizard;
    }
    static void GoTo(TfrmWizardRules& wizard, const std::string& page) {
        for (int i = 0; i < 6 && wizard.ActivePage() != page; ++i)
            wizard.btnNext->click();
        ASSERT_EQ(wizard.ActivePage(), page);
    }
    std::vector<CustomGameRecord> Records() {
        std::vector<CustomGameRecord> records;
        ReadCustomGameRecords(records);
        return records;
    }

    QTemporaryDir dataFolder;
    WizardMessages messages;
};

TEST_F(WizardRulesTest, OpensWithTheCurrentGamesRules) {
    Current(Klondike);
    auto wizard = Wizard();
    EXPECT_EQ(wizard->windowTitle(), "Rules Wizard [Klondike]");
    EXPECT_EQ(wizard->ActivePage(), WizardStartPage);
    EXPECT_FALSE(wizard->btnBack->isEnabled());
    EXPECT_EQ(wizard->edtName->text(), "Klondike");
    EXPECT_EQ(wizard->lblGameName->text(), "Klondike");
    EXPECT_FALSE(wizard->imgPanelLeft->pixmap().isNull());
    EXPECT_FALSE(wizard->NothingToCustomize());

    // One card a click, the waste turned without limit, a King fills a space, down in
    // alternate colours, foundations up in suit: every group may change.
    EXPECT_EQ(wizard->edtCardsShuffeled->text(), "1");
    EXPECT_TRUE(wizard->rb_Redeal_Unlimited->isChecked());
    EXPECT_FALSE(wizard->edtRedealsNumber->isEnabled());
    EXPECT_TRUE(wizard->lblTotDeals->isHidden());
    EXPECT_TRUE(wizard->rb_Tabl_Spaces_King->isChecked());
    EXPECT_TRUE(wizard->rb_Tabl_Down->isChecked());
    EXPECT_TRUE(wizard->rb_Tabl_Alternating->isChecked());
    EXPECT_TRUE(wizard->rb_Found_Up->isChecked());
    EXPECT_TRUE(wizard->rb_Found_Suit->isChecked());
    for (QWidget* control : std::initializer_list<QWidget*>{
             wizard->edtCardsShuffeled, wizard->rb_Redeal_None, wizard->rb_Tabl_Spaces_None,
             wizard->rb_Tabl_UpOrDown, wizard->rb_Tabl_Color, wizard->rb_Found_Down,
             wizard->rb_Found_AnyButOwn})
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
}

TEST_F(WizardRulesTest, PagesInTheirOrderWithTheButtonsTheyNeed) {
    Current(Klondike);
    auto wizard = Wizard();
    const std::vector<std::string> pages = {WizardStartPage,   WizardFoundationsPage,
                                            WizardTableauPage, WizardStockPage,
                                            WizardRedealPage,  WizardFinishPage};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(wizard->ActivePage(), pages[i]);
        EXPECT_EQ(wizard->btnBack->isEnabled(), i > 0);
        EXPECT_EQ(wizard->btnNext->text(), i + 1 == pages.size() ? "&Finish" : "&Next >");
        if (i + 1 < pages.size()) wizard->btnNext->click();
    }
    wizard->btnBack->click();
    EXPECT_EQ(wizard->ActivePage(), WizardRedealPage);
    EXPECT_EQ(wizard->btnNext->text(), "&Next >");
    EXPECT_TRUE(messages.infos.empty());
}

TEST_F(WizardRulesTest, NumberFieldsTakeDigitsOnly) {
    Current(Klondike);
    auto wizard = Wizard();
    GoTo(*wizard, WizardStockPage);
    wizard->edtCardsShuffeled->setText("3a");
    wizard->btnNext->click();
    EXPECT_EQ(wizard->ActivePage(), WizardStockPage);
    EXPECT_EQ(messages.infos, std::vector<std::string>{NumbersOnlyText});
    wizard->edtCardsShuffeled->setText(""); // an empty field passes
    wizard->btnNext->click();
    EXPECT_EQ(wizard->ActivePage(), WizardRedealPage);

    messages.infos.clear();
    wizard->rb_Redeal_Specified->click();
    EXPECT_TRUE(wizard->edtRedealsNumber->isEnabled());
    wizard->edtRedealsNumber->setText("x");
    wizard->btnNext->click();
    EXPECT_EQ(wizard->ActivePage(), WizardRedealPage);
    // One more redeal than fits the rule string would silently be lost.
    wizard->edtRedealsNumber->setText("999");
    wizard->btnNext->click();
    EXPECT_EQ(wizard->ActivePage(), WizardRedealPage);
    EXPECT_EQ(messages.infos, (std::vector<std::string>{NumbersOnlyText, TooManyRedealsText}));
    wizard->edtRedealsNumber->setText("998");
    wizard->btnNext->click();
    EXPECT_EQ(wizard->ActivePage(), WizardFinishPage);
}

TEST_F(WizardRulesTest, TotalDealsFollowTheRedealChoice) {
    Current(Klondike);
    auto wizard = Wizard();
    wizard->rb_Redeal_None->click();
    EXPECT_EQ(wizard->lblTotDeals->text(), "(1 deal in all)");
    EXPECT_FALSE(wizard->lblTotDeals->isHidden());
    EXPECT_FALSE(wizard->edtRedealsNumber->isEnabled());
    wizard->rb_Redeal_Specified->click();
    wizard->edtRedealsNumber->setText("3");
    EXPECT_EQ(wizard->lblTotDeals->text(), "(4 deals in all)");
    // "0" becomes "1": no redeal at all is the third option.
    wizard->edtRedealsNumber->setText("0");
    EXPECT_EQ(wizard->edtRedealsNumber->text(), "1");
    EXPECT_EQ(wizard->lblTotDeals->text(), "(2 deals in all)");
    wizard->edtRedealsNumber->setText("00");
    EXPECT_EQ(wizard->edtRedealsNumber->text(), "00");
    wizard->edtRedealsNumber->setText("");
    EXPECT_TRUE(wizard->lblTotDeals->isHidden());
    // The spin button steps from what the edit shows.
    wizard->edtRedealsNumber->setText("5");
    wizard->spnRedealsNumber->Step(1);
    EXPECT_EQ(wizard->edtRedealsNumber->text(), "6");
    wizard->spnRedealsNumber->SetPosition(5000);
    EXPECT_EQ(wizard->edtRedealsNumber->text().toInt(), MaxWizardRedeals);
    wizard->rb_Redeal_Unlimited->click();
    EXPECT_TRUE(wizard->lblTotDeals->isHidden());
}

TEST_F(WizardRulesTest, TheNameMustBeNewLongEnoughAndSafe) {
    Current(Klondike);
    auto wizard = Wizard();
    GoTo(*wizard, WizardFinishPage);
    struct Row {
        const char* name;
        const char* refusal;
    };
    const Row rows[] = {
        {"Klondike", GameNameExistsText}, // as the wizard opens
        {"ab", ShortGameNameText},
        {"FREECELL", GameNameExistsText},
        {"../Klondike", GameNameCharactersText},
    };
    for (const Row& row : rows) {
        messages.infos.clear();
        wizard->edtName->setText(QString::fromLatin1(row.name));
        wizard->btnNext->click();
        EXPECT_EQ(messages.infos, std::vector<std::string>{row.refusal}) << row.name;
        EXPECT_EQ(wizard->ActivePage(), WizardFinishPage);
        EXPECT_TRUE(Records().empty());
    }
}

TEST_F(WizardRulesTest, FinishWithoutAGameInProgressSavesWithoutAsking) {
    Current(Klondike);
    auto wizard = Wizard();
    wizard->spnCardsShuffeled->SetPosition(3);
    wizard->rb_Redeal_Unlimited->click();
    GoTo(*wizard, WizardFinishPage);
    wizard->edtName->setText("Klondike, draw 3, unlimited redeals");
    wizard->btnNext->click();
    EXPECT_TRUE(messages.infos.empty());
    EXPECT_TRUE(messages.questions.empty());
    EXPECT_EQ(wizard->result(), QDialog::Accepted);

    const std::string path = DataFolderPath + "GAM_CUST.DAT";
    const std::string bytes = testing::ReadBytes(path);
    EXPECT_EQ(bytes.substr(0, 10), "[R-0301]\r\n");
    const std::vector<CustomGameRecord> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Number, 8000);
    EXPECT_EQ(TrimRightSpaces(records[0].Name), "Klondike, draw 3, unlimited redeals");
    EXPECT_EQ(records[0].Name.size(), 50u);
    EXPECT_EQ(records[0].BaseGameText, "0000");
    EXPECT_EQ(records[0].RuleLine, "003-0110100100000");
    // The current game stays what it was.
    EXPECT_EQ(GetCfg(CfgGameNumber), "0000");
}

TEST_F(WizardRulesTest, GroupsTheGameDoesNotAllowKeepTheBaseRules) {
    // FreeCell has no stock: the stock and redeal groups are off.
    Current(FreeCell);
    auto cell = Wizard();
    EXPECT_FALSE(cell->edtCardsShuffeled->isEnabled());
    EXPECT_FALSE(cell->lblCardsShuffeled->isEnabled());
    EXPECT_FALSE(cell->rb_Redeal_Unlimited->isEnabled());
    EXPECT_FALSE(cell->lblTotDeals->isEnabled());
    CustomRuleCodes codes;
    ASSERT_TRUE(cell->ReadWizardValues(false, codes));
    EXPECT_EQ(BuildCustomRuleString(codes), "00100120100100000");

    // Sir Tommy's tableau builds by a rule the wizard does not offer: its suit group is
    // off, and with it the direction group; both are written as "keep".
    Current(SirTommy);
    auto tommy = Wizard();
    for (QRadioButton* off :
         {tommy->rb_Tabl_Suit, tommy->rb_Tabl_Color, tommy->rb_Tabl_Up, tommy->rb_Tabl_Down}) {
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
        EXPECT_FALSE(off->isChecked()) << off->objectName().toStdString();
    }
    EXPECT_TRUE(tommy->rb_Tabl_Spaces_Any->isEnabled());
    ASSERT_TRUE(tommy->ReadWizardValues(false, codes));
    EXPECT_EQ(codes.TableauDirection, -1);
    EXPECT_EQ(codes.TableauSuit, -1);
    EXPECT_EQ(codes.EmptyPiles, 2);
    EXPECT_EQ(BuildCustomRuleString(codes).substr(6, 6), "2-1-01");
}

TEST_F(WizardRulesTest, AGameWithNothingToChangeStaysOnTheStartPage) {
    // A game the catalogue does not hold: none of its switches lets anything change.
    SetCfg(CfgGameNumber, "0777");
    SetCfg(CfgGameName, "Odd One");
    auto wizard = Wizard();
    EXPECT_TRUE(wizard->NothingToCustomize());
    wizard->btnNext->click();
    EXPECT_EQ(wizard->ActivePage(), WizardStartPage);
    EXPECT_EQ(messages.infos, std::vector<std::string>{"The game Odd One can't be customized."});
}

TEST_F(WizardRulesTest, AVariantOfAVariantKeepsTheBuiltInBase) {
    Current(Klondike);
    auto first = Wizard();
    GoTo(*first, WizardFinishPage);
    first->edtName->setText("Klondike Easy");
    first->btnNext->click();

    SetCfg(CfgGameNumber, "8000");
    SetCfg(CfgGameName, "Klondike Easy");
    GameRules.fill(0);
    ASSERT_TRUE(LoadGameRules());
    auto second = Wizard();
    GoTo(*second, WizardFinishPage);
    second->edtName->setText("klondike easy");
    second->btnNext->click();
    EXPECT_EQ(messages.infos, std::vector<std::string>{GameNameExistsText});
    second->edtName->setText("Klondike Easier");
    second->btnNext->click();
    const std::vector<CustomGameRecord> records = Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].Number, 8001);
    EXPECT_EQ(records[1].BaseGameText, "0000");
}

TEST_F(WizardRulesTest, NoNumberLeftIsRefused) {
    std::string full = "[R-0301]\r\n";
    for (int n = 8000; n <= 9999; ++n) {
        full += std::to_string(n) + PadRight("Game " + std::to_string(n), 50) + "0000\r\n001\r\n";
        for (int i = 2; i < 30; ++i)
            full += "\r\n";
    }
    testing::WriteBytes(DataFolderPath + "GAM_CUST.DAT", full);
    Current(Klondike);
    auto wizard = Wizard();
    GoTo(*wizard, WizardFinishPage);
    wizard->edtName->setText("One Too Many");
    wizard->btnNext->click();
    EXPECT_EQ(messages.infos, std::vector<std::string>{NoCustomGameNumberText});
    EXPECT_EQ(wizard->ActivePage(), WizardFinishPage);
    EXPECT_EQ(testing::ReadBytes(DataFolderPath + "GAM_CUST.DAT"), full);
}

} // namespace
} // namespace kel
