#include "core/kept_position.h"

#include "core/cfg_record.h"
#include "core/main_game.h"

#include <algorithm>

namespace kel {

namespace {

constexpr std::size_t FaceFlagAt = 19;

#define KEL_KEPT_COUNTERS(X)                                                                       \
    X(DealPass)                                                                                    \
    X(FillState)                                                                                   \
    X(DragCard)                                                                                    \
    X(DragAux)                                                                                     \
    X(DragFlag)                                                                                    \
    X(DragStartX)                                                                                  \
    X(DragStartY)                                                                                  \
    X(ClickX)                                                                                      \
    X(ClickY)                                                                                      \
    X(StockDealPending)                                                                            \
    X(TurnDownCount)                                                                               \
    X(SelectedSuit)                                                                                \
    X(MultiCardDeal)                                                                               \
    X(TutorMoveDone)                                                                               \
    X(PlayerHasMoved)                                                                              \
    X(SpecialState1)                                                                               \
    X(SpecialState2)                                                                               \
    X(TargetSum1)                                                                                  \
    X(TargetSum2)                                                                                  \
    X(TwoPlayersTurn)                                                                              \
    X(SelectedCard)                                                                                \
    X(ClickCount)                                                                                  \
    X(KeepFlightPace)                                                                              \
    X(FoundationX)                                                                                 \
    X(FoundationY)                                                                                 \
    X(ReserveX)                                                                                    \
    X(ReserveY)                                                                                    \
    X(StockPileX)                                                                                  \
    X(StockPileY)

KeptGameCounters KeepCounters() {
    KeptGameCounters c;
#define KEL_KEEP(field) c.field = MainGame.field;
    KEL_KEPT_COUNTERS(KEL_KEEP)
#undef KEL_KEEP
    return c;
}

void PutCountersBack(const KeptGameCounters& c) {
#define KEL_PUT_BACK(field) MainGame.field = c.field;
    KEL_KEPT_COUNTERS(KEL_PUT_BACK)
#undef KEL_PUT_BACK
}

#undef KEL_KEPT_COUNTERS

// Puts the kept lines back, each line only where it differs: a move changes a few piles,
// and the others keep their text as it is.
void PutLinesBack(LineList& now, const LineList& kept) {
    if (now.size() != kept.size()) {
        now = kept;
        return;
    }
    for (std::size_t i = 0; i < now.size(); ++i)
        if (now[i] != kept[i]) now[i] = kept[i];
}

} // namespace

KeptPosition KeptPosition::Keep() {
    KeptPosition k;
    k.piles_ = PileLists;
    k.faces_.resize(MasterCardList.size(), '0');
    for (std::size_t i = 0; i < MasterCardList.size(); ++i)
        if (MasterCardList[i].size() > FaceFlagAt) k.faces_[i] = MasterCardList[i][FaceFlagAt];
    k.log_ = MoveLog;
    k.flags_ = StateFlagBank;
    k.counters_ = StateCounterBank;
    k.rules_ = GameRules;
    k.tableauEmptyRules_ = TableauEmptyRuleBackup;
    k.foundationBases_ = FoundationBaseBackup;
    k.tableauX_ = TableauX;
    k.tableauY_ = TableauY;
    k.game_ = KeepCounters();
    k.score_ = GetCfg(CfgScore);
    k.undoUsed_ = GetCfg(CfgUndoStepUsed);
    k.redoUsed_ = GetCfg(CfgRedoStepUsed);
    k.tutorHistory_ = TutorHistory;
    for (std::size_t i = 0; i < UndoLists.size(); ++i)
        k.undoLines_[i] = UndoLists[i].size();
    for (const LineList& list : RedoLists)
        k.redoKept_ = k.redoKept_ || !list.empty();
    if (k.redoKept_) k.redo_ = RedoLists;
    k.dragRect_ = DragRect;
    k.dragHeight_ = DragHeight;
    return k;
}

void KeptPosition::PutBack() const {
    PutLinesBack(PileLists.StockAreaPiles, piles_.StockAreaPiles);
    PutLinesBack(PileLists.FoundationPiles, piles_.FoundationPiles);
    PutLinesBack(PileLists.TableauPiles, piles_.TableauPiles);
    PutLinesBack(PileLists.ReservePiles, piles_.ReservePiles);
    for (std::size_t i = 0; i < MasterCardList.size() && i < faces_.size(); ++i)
        if (MasterCardList[i].size() > FaceFlagAt) MasterCardList[i][FaceFlagAt] = faces_[i];
    MoveLog = log_;
    StateFlagBank = flags_;
    StateCounterBank = counters_;
    GameRules = rules_;
    TableauEmptyRuleBackup = tableauEmptyRules_;
    FoundationBaseBackup = foundationBases_;
    TableauX = tableauX_;
    TableauY = tableauY_;
    PutCountersBack(game_);
    SetCfg(CfgScore, score_);
    SetCfg(CfgUndoStepUsed, undoUsed_);
    SetCfg(CfgRedoStepUsed, redoUsed_);
    TutorHistory = tutorHistory_;
    for (std::size_t i = 0; i < UndoLists.size(); ++i)
        if (UndoLists[i].size() > undoLines_[i]) UndoLists[i].resize(undoLines_[i]);
    if (redoKept_) {
        RedoLists = redo_;
    } else {
        for (LineList& list : RedoLists)
            list.clear();
    }
    DragRect = dragRect_;
    DragHeight = dragHeight_;
}

bool KeptPosition::SameCards(bool choiceLineToo) const {
    if (choiceLineToo
            ? PileLists.FoundationPiles != piles_.FoundationPiles
            : !std::equal(PileLists.FoundationPiles.begin() + 1, PileLists.FoundationPiles.end(),
                          piles_.FoundationPiles.begin() + 1, piles_.FoundationPiles.end()))
        return false;
    if (PileLists.TableauPiles != piles_.TableauPiles ||
        PileLists.StockAreaPiles != piles_.StockAreaPiles ||
        PileLists.ReservePiles != piles_.ReservePiles || MainGame.DealPass != game_.DealPass ||
        GetCfg(CfgScore) != score_ || GameRules != rules_)
        return false;
    for (std::size_t i = 0; i < MasterCardList.size() && i < faces_.size(); ++i)
        if (MasterCardList[i].size() > FaceFlagAt && MasterCardList[i][FaceFlagAt] != faces_[i])
            return false;
    return true;
}

std::string KeptPosition::Difference(bool choiceLineToo) const {
    std::string text;
    // A line is written with its list and place; the lines hold digits only, so the marks
    // between them cannot be read as part of a line.
    const auto lines = [&text](char list, const LineList& now, const LineList& kept,
                               std::size_t first) {
        if (now.size() != kept.size()) {
            text.push_back('#');
            text.push_back(list);
            text.append(std::to_string(now.size()));
            for (const std::string& line : now) {
                text.push_back('|');
                text.append(line);
            }
            return;
        }
        for (std::size_t i = first; i < now.size(); ++i) {
            if (now[i] == kept[i]) continue;
            text.push_back(list);
            text.append(std::to_string(i));
            text.push_back(':');
            text.append(now[i]);
            text.push_back('|');
        }
    };
    lines('S', PileLists.StockAreaPiles, piles_.StockAreaPiles, 0);
    lines('F', PileLists.FoundationPiles, piles_.FoundationPiles, choiceLineToo ? 0 : 1);
    lines('T', PileLists.TableauPiles, piles_.TableauPiles, 0);
    lines('R', PileLists.ReservePiles, piles_.ReservePiles, 0);
    for (std::size_t i = 0; i < MasterCardList.size() && i < faces_.size(); ++i) {
        if (MasterCardList[i].size() <= FaceFlagAt || MasterCardList[i][FaceFlagAt] == faces_[i])
            continue;
        text.push_back('f');
        text.append(std::to_string(i));
        text.push_back(MasterCardList[i][FaceFlagAt]);
    }
    if (MainGame.DealPass != game_.DealPass) {
        text.push_back('p');
        text.append(std::to_string(MainGame.DealPass));
    }
    if (const std::string score = GetCfg(CfgScore); score != score_) {
        text.push_back('s');
        text.append(score);
    }
    return text;
}

std::vector<PileAddress> KeptPosition::ChangedPiles() const {
    std::vector<PileAddress> changed;
    const auto compare = [&changed](const LineList& now, const LineList& kept, auto address) {
        for (std::size_t i = 0; i < now.size() && i < kept.size(); ++i)
            if (now[i] != kept[i]) changed.push_back(address(static_cast<int>(i)));
    };
    compare(PileLists.StockAreaPiles, piles_.StockAreaPiles, [](int i) {
        return i == 0   ? PileAddress::Stock()
               : i == 1 ? PileAddress::Waste()
                        : PileAddress::Discard();
    });
    compare(PileLists.FoundationPiles, piles_.FoundationPiles, PileAddress::Foundation);
    compare(PileLists.TableauPiles, piles_.TableauPiles, PileAddress::Tableau);
    compare(PileLists.ReservePiles, piles_.ReservePiles, PileAddress::Reserve);
    return changed;
}

std::vector<int> KeptPosition::TurnedCards() const {
    std::vector<int> turned;
    for (std::size_t i = 0; i < MasterCardList.size() && i < faces_.size(); ++i)
        if (MasterCardList[i].size() > FaceFlagAt && MasterCardList[i][FaceFlagAt] != faces_[i])
            turned.push_back(static_cast<int>(i) + 1);
    return turned;
}

} // namespace kel
