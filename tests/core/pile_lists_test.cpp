#include "core/pile_lists.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/globals.h"
#include "core/painter_service.h"
#include "core/rule_params.h"
#include "core/wait_service.h"

namespace kel {
namespace {

class RecordingPainter final : public PainterService {
public:
    struct Back {
        int x, y, height;
        PaintCanvas canvas;
        bool operator==(const Back&) const = default;
    };
    void DrawCardBack(int x, int y, int height, int, PaintCanvas canvas) override {
        backs.push_back({x, y, height, canvas});
    }
    int FannedCardX(int cellIndex, int row) override { return 1000 * row + cellIndex; }
    std::vector<Back> backs;
};

class PileLists_ : public ::testing::Test {
protected:
    void SetUp() override {
        SetWaitService(&waits); // the turn-down pauses pass instantly
        ResetCoreGlobals();
        GameRules[RuleTableauCount] = 7;
        GameRules[RuleReserveCount] = 2;
        GameRules[RuleFoundationCount] = 4;
    }
    void TearDown() override {
        SetPainterService(nullptr);
        SetWaitService(nullptr);
        ResetCoreGlobals();
    }
    FakeWaitService waits{0, 50};
    static std::string& Tableau(int i) { return PileLists.TableauPiles[i]; }
    static std::string& Foundation(int i) { return PileLists.FoundationPiles[i]; }
    static std::string& Reserve(int i) { return PileLists.ReservePiles[i]; }
    static std::string& StockArea(int i) { return PileLists.StockAreaPiles[i]; }
};

TEST_F(PileLists_, ListsHaveTheirFixedSizes) {
    EXPECT_EQ(PileLists.StockAreaPiles.size(), 3u);
    EXPECT_EQ(PileLists.FoundationPiles.size(), 16u);
    EXPECT_EQ(PileLists.TableauPiles.size(), 40u);
    EXPECT_EQ(PileLists.ReservePiles.size(), 12u);
}

TEST_F(PileLists_, CellsOfALine) {
    EXPECT_EQ(PileCellCount(""), 0);
    EXPECT_EQ(PileCellCount("012000045"), 3);
    EXPECT_EQ(PileTopCard(""), 0);
    EXPECT_EQ(PileTopCard("012045"), 45);
    EXPECT_EQ(PileTopCard("012000"), 0);
    EXPECT_EQ(PileCellCard("012000045", 0), 12);
    EXPECT_EQ(PileCellCard("012000045", 1), 0);
    EXPECT_EQ(PileCellCard("012000045", 3), -1);
    EXPECT_EQ(PileCellCard("012000045", -1), -1);
    EXPECT_EQ(FindCardCell("012000045", 45), 2);
    EXPECT_EQ(FindCardCell("012000045", 7), -1);
}

TEST_F(PileLists_, PileNames) {
    struct NameCase {
        const char* name;
        std::string_view prefix;
        int number;
    };
    const NameCase cases[] = {
        {"Fila7", TableauPrefix, 7},    {"Fila07", TableauPrefix, 7},
        {"Fila40", TableauPrefix, 40},  {"Dest16", FoundationPrefix, 16},
        {"Appogg3", ReservePrefix, 3},  {"Fila", TableauPrefix, 0},
        {"Filax", TableauPrefix, 0},    {"Fila7x", TableauPrefix, 0},
        {"Fila123", TableauPrefix, 12}, {"Dest07", TableauPrefix, 0},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(PileNumberFromName(c.name, c.prefix), c.number) << c.name;
    EXPECT_EQ(PileName(TableauPrefix, 7), "Fila07");
    EXPECT_EQ(PileName(ReservePrefix, 12), "Appogg12");
}

TEST_F(PileLists_, LinesByName) {
    const std::pair<const char*, std::string*> known[] = {
        {"Mazzo", &StockArea(0)},   {"Mazzo_Vis", &StockArea(1)}, {"Mazzo_Waste", &StockArea(2)},
        {"Fila7", &Tableau(6)},     {"Fila07", &Tableau(6)},      {"Fila40", &Tableau(39)},
        {"Dest1", &Foundation(0)},  {"Dest16", &Foundation(15)},  {"Appogg01", &Reserve(0)},
        {"Appogg12", &Reserve(11)},
    };
    for (const auto& [name, line] : known)
        EXPECT_EQ(PileLineByName(name), line) << name;
    for (const char* name :
         {"Fila00", "Fila41", "Fila99", "Dest17", "Appogg13", "Filaxx", "Waste", "Mazz", ""})
        EXPECT_EQ(PileLineByName(name), nullptr) << name;
}

TEST_F(PileLists_, AppendCardToPileByName) {
    const std::pair<const char*, std::string*> targets[] = {
        {"Fila7", &Tableau(6)},       {"Fila07", &Tableau(6)},   {"Dest3", &Foundation(2)},
        {"Mazzo_Vis", &StockArea(1)}, {"Appogg02", &Reserve(1)},
    };
    CardId id = 1;
    for (const auto& [name, line] : targets) {
        AppendCardToPile(name, id, "0");
        EXPECT_EQ(line->substr(line->size() - 3), CardCellText(id)) << name;
        EXPECT_TRUE(IsCardFaceDown(id)) << name;
        ++id;
    }
    EXPECT_EQ(Tableau(6), "001002");

    // The stock and "Mazzo_Waste" are filled by line only; bad numbers reach no line.
    const PileListSet before = PileLists;
    for (const char* name :
         {"Mazzo", "Mazzo_Waste", "Fila00", "Fila41", "Dest17", "Appogg13", "Other"})
        AppendCardToPile(name, 30, "");
    EXPECT_EQ(PileLists.StockAreaPiles, before.StockAreaPiles);
    EXPECT_EQ(PileLists.TableauPiles, before.TableauPiles);
    EXPECT_EQ(PileLists.FoundationPiles, before.FoundationPiles);
    EXPECT_EQ(PileLists.ReservePiles, before.ReservePiles);
}

TEST_F(PileLists_, AppendCardToPileLine) {
    AppendCardToPileLine(PileLists.StockAreaPiles, 0, 52, "0");
    AppendCardToPileLine(PileLists.StockAreaPiles, 0, 0, "0"); // an empty place, no flag
    AppendCardToPileLine(PileLists.StockAreaPiles, 0, 7, "");  // flag left alone
    EXPECT_EQ(StockArea(0), "052000007");
    EXPECT_TRUE(IsCardFaceDown(52));
    EXPECT_FALSE(IsCardFaceDown(7));
    AppendCardToPileLine(PileLists.StockAreaPiles, 3, 8, "0");  // no such line
    AppendCardToPileLine(PileLists.StockAreaPiles, -1, 8, "0"); // no such line
    EXPECT_FALSE(IsCardFaceDown(8));
}

TEST_F(PileLists_, EditCardInPileLine) {
    struct EditCase {
        const char* line;
        CardId id;
        int mode;
        bool found;
        const char* after;
    };
    const EditCase cases[] = {
        {"012045", 12, 1, true, "045"},
        {"012045", 45, 2, true, "012000"},
        {"012000045", 45, 3, true, "012"}, // the empty place below goes too
        {"012000045", 12, 3, true, "045"}, // the bottom card, then the "000" now at the bottom
        {"045012", 12, 3, true, "045"},
        {"000012", 12, 3, true, ""},
        {"012", 12, 3, true, ""},
        {"012045", 45, 7, true, "012045"}, // unknown mode: found, unchanged
        {"012045", 45, 0, true, "012045"},
        {"012045", 99, 1, false, "012045"},
        {"012045012", 12, 1, true, "045012"}, // the lowest cell wins
        {"", 12, 1, false, ""},
        {"01204", 4, 1, false, "01204"}, // a partial cell is no card
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.line << " id " << c.id << " mode " << c.mode);
        Tableau(0) = c.line;
        EXPECT_EQ(EditCardInPileLine(PileLists.TableauPiles, 0, c.id, c.mode), c.found);
        EXPECT_EQ(Tableau(0), c.after);
    }
    EXPECT_FALSE(EditCardInPileLine(PileLists.TableauPiles, 40, 12, 1));
    EXPECT_FALSE(EditCardInPileLine(PileLists.TableauPiles, -1, 12, 1));
}

TEST_F(PileLists_, BlankedPlaceKeepsItsPosition) {
    Tableau(2) = "012045";
    EXPECT_EQ(BlankCard(45), PileKindTableau);
    EXPECT_EQ(Tableau(2), "012000");
    AppendCardToPileLine(PileLists.TableauPiles, 2, 7, "1");
    EXPECT_EQ(Tableau(2), "012000007");
}

TEST_F(PileLists_, LocateCardKindsAndRemoval) {
    StockArea(0) = "001";
    StockArea(1) = "002";
    StockArea(2) = "003";
    Tableau(6) = "004";
    Tableau(7) = "005"; // beyond the game's 7 tableau piles
    Foundation(15) = "006";
    Reserve(11) = "007";
    const std::pair<CardId, int> kinds[] = {
        {1, PileKindStock}, {2, PileKindWaste},      {3, PileKindDiscard}, {4, PileKindTableau},
        {5, PileKindNone},  {6, PileKindFoundation}, {7, PileKindReserve}, {99, PileKindNone},
    };
    for (const auto& [id, kind] : kinds)
        EXPECT_EQ(LocateCard(id, 0), kind) << id;
    for (const auto& [id, kind] : kinds)
        EXPECT_EQ(RemoveCard(id), kind) << id;
    EXPECT_EQ(
        StockArea(0) + StockArea(1) + StockArea(2) + Tableau(6) + Foundation(15) + Reserve(11), "");
    EXPECT_EQ(Tableau(7), "005");
}

TEST_F(PileLists_, LocateCardSearchesTheWasteFirst) {
    // A card in two piles breaks the position's rule, but the search order decides.
    StockArea(0) = "010";
    StockArea(1) = "010";
    EXPECT_EQ(RemoveCard(10), PileKindWaste);
    EXPECT_EQ(StockArea(0), "010");
}

TEST_F(PileLists_, FindCardPileCodes) {
    GameRules[RuleTableauCount] = 40;
    GameRules[RuleReserveCount] = 12;
    StockArea(0) = "001";
    StockArea(1) = "002";
    StockArea(2) = "003";
    Foundation(0) = "004";
    Foundation(15) = "005";
    Tableau(0) = "006";
    Tableau(39) = "007";
    Reserve(0) = "008";
    Reserve(11) = "009";
    struct CodeCase {
        CardId id;
        int code;
        int kind;
        int index;
    };
    const CodeCase cases[] = {
        {1, PileCodeStock, -1, 0},
        {2, PileCodeWaste, 3, 0},
        {3, PileCodeNone, -1, 0},
        {4, -1, -1, 0},
        {5, -16, -1, 0},
        {6, 1, 4, 0},
        {7, 40, 4, 39},
        {8, -21, 6, 0},
        {9, -32, 6, 11},
        {10, PileCodeNone, -1, 0},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(FindCardPile(c.id), c.code);
        int kind = 99, index = 99;
        FindCardPileKind(c.id, kind, index);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(index, c.index);
    }
    // Only the piles the game uses are searched.
    GameRules[RuleTableauCount] = 39;
    GameRules[RuleReserveCount] = 11;
    EXPECT_EQ(FindCardPile(7), PileCodeNone);
    EXPECT_EQ(FindCardPile(9), PileCodeNone);
}

// The index built for a run of questions answers every card exactly as the scan does:
// the first pile in the scan's order wins where a card lies twice, cells that are no card
// and piles the game does not use are passed over, and the scan answers again once the
// index is gone.
TEST_F(PileLists_, CardPileIndexAnswersAsTheScan) {
    GameRules[RuleTableauCount] = 3;
    GameRules[RuleReserveCount] = 2;
    StockArea(0) = "011012";
    StockArea(1) = "012013";
    StockArea(2) = "014";
    Foundation(0) = "013015";
    Foundation(15) = "015016";
    Tableau(0) = "016017x1a018";
    Tableau(2) = "017019000";
    Tableau(3) = "020";
    Reserve(1) = "019021-1 05";
    Reserve(2) = "022";
    std::vector<int> scanned;
    for (CardId id = -2; id <= 1001; ++id)
        scanned.push_back(FindCardPile(id));
    {
        const CardPileIndex index;
        for (CardId id = -2; id <= 1001; ++id) {
            SCOPED_TRACE(id);
            EXPECT_EQ(FindCardPile(id), scanned[static_cast<std::size_t>(id + 2)]);
        }
        EXPECT_EQ(FindCardPile(12), PileCodeStock);
        EXPECT_EQ(FindCardPile(13), PileCodeWaste);
        EXPECT_EQ(FindCardPile(17), 1);
        EXPECT_EQ(FindCardPile(19), 3);
        EXPECT_EQ(FindCardPile(21), -22);
        EXPECT_EQ(FindCardPile(20), PileCodeNone);
        EXPECT_EQ(FindCardPile(22), PileCodeNone);
        {
            // A nested index sees the table as it stands then; the outer one answers again
            // once it goes.
            Tableau(1) = "030";
            const CardPileIndex inner;
            EXPECT_EQ(FindCardPile(30), 2);
        }
        EXPECT_EQ(FindCardPile(30), PileCodeNone);
    }
    EXPECT_EQ(FindCardPile(30), 2);
}

// An index made for later answers only inside its asking scopes, from the table as it lay
// at its first answer there; outside them, and in an index nested inside one, the table
// answers as it lies then.
TEST_F(PileLists_, AnIndexForLaterAnswersOnlyWhileAsked) {
    GameRules[RuleTableauCount] = 3;
    Tableau(0) = "016017";
    Tableau(2) = "018";
    const CardPileIndex kept{CardPileIndex::Later{}};
    {
        const CardPileIndex::Asking asking(kept);
        EXPECT_EQ(FindCardPile(17), 1);
        EXPECT_EQ(FindCardPile(18), 3);
    }
    // A try moves a card: unasked, the scan sees it where it lies.
    Tableau(0) = "016";
    Tableau(1) = "017";
    EXPECT_EQ(FindCardPile(17), 2);
    {
        const CardPileIndex::Asking asking(kept);
        {
            const CardPileIndex inner;
            EXPECT_EQ(FindCardPile(17), 2);
        }
        // Asked again, it answers from the table it was made for.
        EXPECT_EQ(FindCardPile(17), 1);
    }
    // The try put back.
    Tableau(0) = "016017";
    Tableau(1).clear();
    const CardPileIndex::Asking asking(kept);
    EXPECT_EQ(FindCardPile(17), 1);
    EXPECT_EQ(FindCardPile(16), 1);
}

TEST_F(PileLists_, CountsOutsideTheListsReadNothingBeyond) {
    Tableau(39) = "007";
    Reserve(11) = "009";
    for (const std::int16_t count : {std::int16_t{500}, std::int16_t{-3}}) {
        SCOPED_TRACE(count);
        GameRules[RuleTableauCount] = count;
        GameRules[RuleReserveCount] = count;
        const bool inRange = count > 0;
        EXPECT_EQ(FindCardPile(7), inRange ? 40 : PileCodeNone);
        EXPECT_EQ(FindCardPile(9), inRange ? -32 : PileCodeNone);
        LineList run;
        GetSequenceFromCard(run, 7);
        EXPECT_EQ(run.size(), inRange ? 1u : 0u);
        TurnTableauCardsDown(); // must stay within the 40 lines
    }
}

// A card is found in a line by its cell's text; a cell that holds anything but three
// digits is no card, and only -1 (what such a cell reads as) finds it.
TEST_F(PileLists_, FindCardCellReadsWholeCellsOnly) {
    struct CellCase {
        const char* line;
        CardId id;
        int cell;
    };
    const CellCase cases[] = {
        {"", 1, -1},        {"001", 1, 0},
        {"000001", 0, 0},   {"010100", 100, 1}, // never across a cell border
        {"0101", 101, -1},                      // a part cell at the end holds no card
        {"12a013", 13, 1},                      // a garbled cell before it
        {"12a013", -1, 0},                      // the garbled cell itself
        {"001002", -1, -1},                     // every cell is a card
        {"212211", 211, 1}, {"999", 999, 0},
        {"999", 1000, -1},  {"001001", 1, 0}, // the lowest match wins
        {"-01001", 1, 1},
    };
    for (const CellCase& c : cases)
        EXPECT_EQ(FindCardCell(c.line, c.id), c.cell) << c.line << " " << c.id;
}

TEST_F(PileLists_, PileKindFromName) {
    const std::pair<const char*, int> cases[] = {
        {"Fila07", 4}, {"Fila7", 4},       {"Dest01", 5}, {"Appogg12", 6}, {"Mazzo_Vis", 2},
        {"Mazzo", 1},  {"Mazzo_Waste", 1}, {"Waste", 3},  {"Unknown", 0},  {"", 0},
    };
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(PileKindFromName(name), kind) << name;
}

TEST_F(PileLists_, SequencesFromACard) {
    Tableau(3) = "001002003";
    Reserve(1) = "020021";
    Foundation(0) = "030031";
    struct RunCase {
        CardId id;
        LineList run;
    };
    const RunCase cases[] = {
        {1, {"001", "002", "003"}},
        {2, {"002", "003"}},
        {3, {"003"}},
        {21, {"021"}},
        {30, {}},
        {99, {}},
    };
    for (const RunCase& c : cases) {
        LineList run = {"stale"};
        GetSequenceFromCard(run, c.id);
        EXPECT_EQ(run, c.run) << c.id;
    }
    EXPECT_EQ(Tableau(3), "001002003"); // reading changes nothing

    CutSequenceFromCard(2);
    EXPECT_EQ(Tableau(3), "001");
    CutSequenceFromCard(20);
    EXPECT_EQ(Reserve(1), "");
    CutSequenceFromCard(30); // foundations are not cut
    EXPECT_EQ(Foundation(0), "030031");
}

TEST_F(PileLists_, ExtractSequenceFromLine) {
    Tableau(0) = "001000003";
    LineList result = {"stale"};
    EXPECT_TRUE(ExtractSequenceFromLine(PileLists.TableauPiles, 0, 1, false, result));
    EXPECT_EQ(result, (LineList{"001", "000", "003"}));
    EXPECT_FALSE(ExtractSequenceFromLine(PileLists.TableauPiles, 0, 9, false, result));
    EXPECT_TRUE(result.empty());
    EXPECT_FALSE(ExtractSequenceFromLine(PileLists.TableauPiles, 40, 1, false, result));
    EXPECT_TRUE(ExtractSequenceFromLine(PileLists.TableauPiles, 0, 3, true, result));
    EXPECT_TRUE(result.empty());
    EXPECT_EQ(Tableau(0), "001000");
}

TEST_F(PileLists_, SaveAndRestore) {
    Tableau(0) = "001";
    Foundation(2) = "002";
    SavePileLists();
    Tableau(0) = "";
    Foundation(2) = "002003";
    Reserve(0) = "004";
    RestorePileLists();
    EXPECT_EQ(Tableau(0), "001");
    EXPECT_EQ(Foundation(2), "002");
    EXPECT_EQ(Reserve(0), "");
    EXPECT_EQ(PileBackup.TableauPiles[0], "001");
}

TEST_F(PileLists_, FaceState) {
    EXPECT_TRUE(IsCardFaceDown(0));
    EXPECT_TRUE(IsCardFaceDown(-4));
    EXPECT_TRUE(IsCardFaceDown(213)); // no such card
    EXPECT_FALSE(IsCardFaceDown(212));
    SetCardTail(MasterCardList, 212, "0");
    EXPECT_EQ(MasterCardList[211], "JOKER          42120");
    EXPECT_TRUE(IsCardFaceDown(212));
    SetCardTail(MasterCardList, 212, "1");
    EXPECT_EQ(MasterCardList[211], "JOKER          42121");
    SetCardTail(MasterCardList, 0, "0"); // no card: nothing to change
    SetCardTail(MasterCardList, 213, "0");
    EXPECT_EQ(MasterCardList, MakeMasterCardList());
}

// The face of a card is read from an index kept beside the card list's text: every way the
// list changes must leave the two telling the same face, whatever the text holds.
TEST_F(PileLists_, FaceIndexStaysInStepWithTheText) {
    const auto fromText = [](CardId id) {
        if (id <= 0 || id > static_cast<int>(MasterCardList.size())) return true;
        const std::string& line = MasterCardList[static_cast<std::size_t>(id - 1)];
        return line.size() > FaceFlagIndex && line[FaceFlagIndex] == '0';
    };
    const auto expectInStep = [&](const char* after) {
        for (CardId id = -2; id <= MaxCardId + 2; ++id)
            ASSERT_EQ(IsCardFaceDown(id), fromText(id)) << "card " << id << " after " << after;
    };
    expectInStep("a fresh start");
    SetCardTail(MasterCardList, 7, "0");
    SetCardTail(MasterCardList, 1, "0");
    SetCardTail(MasterCardList, 212, "0");
    expectInStep("flags set");
    SetCardTail(MasterCardList, 7, "");
    expectInStep("a flag cut off"); // a line too short to hold a flag shows its face
    SetCardTail(MasterCardList, 7, "0");
    MasterCardList.SetFaceFlag(1, '1');
    MasterCardList.SetFaceFlag(0, '0');
    MasterCardList.SetFaceFlag(213, '0');
    expectInStep("flags written in place");
    LineList copy = MasterCardList;
    copy[2][FaceFlagIndex] = '0';
    copy.resize(100); // cards 101.. name no line
    MasterCardList = copy;
    expectInStep("a shorter list put in its place");
    EXPECT_EQ(MasterCardList, copy);
    MasterCardList.clear();
    expectInStep("the list emptied");
    BuildMasterCardList();
    expectInStep("the list built again");
    EXPECT_EQ(MasterCardList, MakeMasterCardList());
}

TEST_F(PileLists_, SetPileFaceFlags) {
    struct FlagCase {
        int n;
        const char* flag;
        const char* faces; // cards 1..4, bottom first: 'u' up, 'd' down
    };
    // The top cell is an empty place: it addresses no card but counts as a position.
    const FlagCase cases[] = {
        {1, "0", "uuuu"},  {3, "0", "uudd"},  {9, "0", "dddd"}, // 9: more than the pile
        {-1, "0", "udud"}, {-2, "1", "dudu"}, {-3, "0", "uddd"},
        {0, "0", "uuuu"},  {-4, "0", "uuuu"},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.n);
        BuildMasterCardList();
        SetPileFaceFlags("001002003004000", c.n, c.flag);
        std::string faces;
        for (CardId id = 1; id <= 4; ++id)
            faces += IsCardFaceDown(id) ? 'd' : 'u';
        EXPECT_EQ(faces, c.faces);
    }
}

TEST_F(PileLists_, TurnTableauCardsDown) {
    RecordingPainter painter;
    SetPainterService(&painter);
    GameRules[RuleTableauCount] = 2;
    TableauX[0] = 10;
    TableauY[0] = 300;
    TableauX[1] = 110;
    TableauY[1] = 300;
    CardHeight = 96;
    Tableau(0) = "001000002";
    Tableau(1) = "003004";
    Tableau(2) = "005"; // not in play
    SetCardTail(MasterCardList, 3, "0");
    const std::int16_t countBefore = PileTurnDownCount();

    TurnTableauCardsDown();

    EXPECT_EQ(PileTurnDownCount(), countBefore + 1);
    for (CardId id = 1; id <= 4; ++id)
        EXPECT_TRUE(IsCardFaceDown(id)) << id;
    EXPECT_FALSE(IsCardFaceDown(5));
    const int y = 300 - PileScrollOffset();
    using B = RecordingPainter::Back;
    const std::vector<B> expected = {
        {10, y, 96, PaintCanvas::Window},  {10, y, 96, PaintCanvas::BackBuffer},
        {10, y, 96, PaintCanvas::Window},  {10, y, 96, PaintCanvas::BackBuffer},
        {110, y, 96, PaintCanvas::Window}, {110, y, 96, PaintCanvas::BackBuffer},
    };
    EXPECT_EQ(painter.backs, expected);
    EXPECT_GE(waits.Now, 3u * 200u); // one pause per card turned

    // Fanned rows place each card at its cell of the row.
    painter.backs.clear();
    GameRules[RuleTableauLayoutKind] = 9;
    BuildMasterCardList();
    TurnTableauCardsDown();
    ASSERT_EQ(painter.backs.size(), 8u);
    EXPECT_EQ(painter.backs[0].x, 0);    // row 0, cell 0
    EXPECT_EQ(painter.backs[2].x, 2);    // row 0, cell 2 (cell 1 is empty)
    EXPECT_EQ(painter.backs[4].x, 1000); // row 1, cell 0
    EXPECT_EQ(painter.backs[6].x, 1001);
}

} // namespace
} // namespace kel
