#include "core/kept_position.h"

#include "core/cfg_record.h"
#include "core/main_game.h"
#include "core/undo_redo.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace kel {

namespace {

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

// The four lists of the table in the order a kept position holds them.
std::array<LineList*, 4> TableLists() {
    return {&PileLists.StockAreaPiles, &PileLists.FoundationPiles, &PileLists.TableauPiles,
            &PileLists.ReservePiles};
}

// Whether a card's face differs from the kept one. A line too short to hold a face flag
// has no face to compare, now or when kept.
bool FaceTurned(char now, char kept) {
    return now != kept && now != MasterCardLines::NoFaceFlag && kept != MasterCardLines::NoFaceFlag;
}

// Whether a line holds the kept text: most lines a move changes change their length, so
// that is looked at first.
inline bool SameText(const std::string& now, std::string_view kept) {
    return now.size() == kept.size() &&
           (kept.empty() || std::memcmp(now.data(), kept.data(), kept.size()) == 0);
}

void AppendNumber(std::string& text, std::size_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, static_cast<std::size_t>(end - digits));
}

} // namespace

// Both read for every line at every comparison, so defined here to be inlined; the copy
// of the lists is the rare case.
inline std::size_t KeptPosition::KeptLineCount(int list) const {
    if (wideLists_) [[unlikely]] {
        const PileListSet& w = *wideLists_;
        const LineList* lists[4] = {&w.StockAreaPiles, &w.FoundationPiles, &w.TableauPiles,
                                    &w.ReservePiles};
        return lists[list]->size();
    }
    return listLines_[static_cast<std::size_t>(list)];
}

inline std::string_view KeptPosition::KeptLine(int list, std::size_t i) const {
    if (wideLists_) [[unlikely]] {
        const PileListSet& w = *wideLists_;
        const LineList* lists[4] = {&w.StockAreaPiles, &w.FoundationPiles, &w.TableauPiles,
                                    &w.ReservePiles};
        return (*lists[list])[i];
    }
    const std::size_t line = listFirst_[static_cast<std::size_t>(list)] + i;
    const std::size_t begin = line == 0 ? 0 : lineEnds_[line - 1];
    return {pileText_.data() + begin, lineEnds_[line] - begin};
}

template <typename Visit>
inline bool KeptPosition::EachKeptLine(int list, std::size_t first, Visit visit) const {
    const std::size_t count = KeptLineCount(list);
    if (wideLists_) [[unlikely]] {
        for (std::size_t i = first; i < count; ++i)
            if (!visit(i, KeptLine(list, i))) return false;
        return true;
    }
    if (first >= count) return true;
    const char* text = pileText_.data();
    std::size_t line = listFirst_[static_cast<std::size_t>(list)] + first;
    std::size_t begin = line == 0 ? 0 : lineEnds_[line - 1];
    for (std::size_t i = first; i < count; ++i, ++line) {
        const std::size_t end = lineEnds_[line];
        if (!visit(i, std::string_view(text + begin, end - begin))) return false;
        begin = end;
    }
    return true;
}

KeptPosition KeptPosition::Keep() {
    KeptPosition k;
    const std::array<LineList*, 4> lists = TableLists();
    std::size_t lines = 0;
    std::size_t bytes = 0;
    for (const LineList* list : lists) {
        lines += list->size();
        for (const std::string& line : *list)
            bytes += line.size();
    }
    if (lines > KeptLineMost) {
        k.wideLists_ = std::make_shared<const PileListSet>(PileLists);
    } else {
        k.pileText_.reserve(bytes);
        std::size_t l = 0;
        for (std::size_t i = 0; i < lists.size(); ++i) {
            k.listFirst_[i] = static_cast<std::uint32_t>(l);
            k.listLines_[i] = static_cast<std::uint32_t>(lists[i]->size());
            for (const std::string& line : *lists[i]) {
                k.pileText_.append(line);
                k.lineEnds_[l++] = static_cast<std::uint32_t>(k.pileText_.size());
            }
        }
    }
    k.faces_ = MasterCardList.Flags();
    k.log_ = MoveLog;
    k.flags_ = StateFlagBank;
    k.counters_ = StateCounterBank;
    k.rules_ = GameRules;
    k.tableauEmptyRules_ = TableauEmptyRuleBackup;
    k.foundationBases_ = FoundationBaseBackup;
    k.tableauX_ = TableauX;
    k.tableauY_ = TableauY;
    k.game_ = KeepCounters();
    k.score_ = GetCfgView(CfgScore);
    k.undoUsed_ = GetCfgView(CfgUndoStepUsed);
    k.redoUsed_ = GetCfgView(CfgRedoStepUsed);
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
    // Each line is put back only where it differs: a move changes a few piles, and the
    // others keep their text (and its storage) as it is.
    const std::array<LineList*, 4> lists = TableLists();
    for (int l = 0; l < 4; ++l) {
        LineList& now = *lists[static_cast<std::size_t>(l)];
        const std::size_t count = KeptLineCount(l);
        if (now.size() != count) now.resize(count);
        EachKeptLine(l, 0, [&now](std::size_t i, std::string_view kept) {
            if (!SameText(now[i], kept)) now[i].assign(kept);
            return true;
        });
    }
    const MasterCardLines::FaceFlags& faces = MasterCardList.Flags();
    if (std::memcmp(faces.data(), faces_.data(), faces.size()) != 0)
        for (CardId id = 1; id <= MaxCardId; ++id)
            if (FaceTurned(faces[static_cast<std::size_t>(id)],
                           faces_[static_cast<std::size_t>(id)]))
                MasterCardList.SetFaceFlag(id, faces_[static_cast<std::size_t>(id)]);
    for (std::size_t i = 0; i < MoveLog.size(); ++i)
        if (MoveLog[i] != log_[i]) MoveLog[i] = log_[i];
    StateFlagBank = flags_;
    StateCounterBank = counters_;
    if (GameRules != rules_) GameRules = rules_;
    TableauEmptyRuleBackup = tableauEmptyRules_;
    FoundationBaseBackup = foundationBases_;
    TableauX = tableauX_;
    TableauY = tableauY_;
    PutCountersBack(game_);
    SetCfg(CfgScore, score_);
    SetCfg(CfgUndoStepUsed, undoUsed_);
    SetCfg(CfgRedoStepUsed, redoUsed_);
    if (TutorHistory != tutorHistory_) TutorHistory = tutorHistory_;
    CutUndoListsBack(undoLines_);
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
    const std::array<LineList*, 4> lists = TableLists();
    // The foundations first: the choice line is the one most presses change.
    static constexpr int order[4] = {1, 2, 0, 3};
    for (const int l : order) {
        const std::size_t first = l == 1 && !choiceLineToo ? 1 : 0;
        const LineList& now = *lists[static_cast<std::size_t>(l)];
        if (now.size() != KeptLineCount(l)) return false;
        if (!EachKeptLine(l, first, [&now](std::size_t i, std::string_view kept) {
                return SameText(now[i], kept);
            }))
            return false;
    }
    if (MainGame.DealPass != game_.DealPass || GetCfgView(CfgScore) != score_ ||
        GameRules != rules_)
        return false;
    const MasterCardLines::FaceFlags& faces = MasterCardList.Flags();
    if (std::memcmp(faces.data(), faces_.data(), faces.size()) == 0) return true;
    for (std::size_t id = 1; id < faces.size(); ++id)
        if (FaceTurned(faces[id], faces_[id])) return false;
    return true;
}

std::string KeptPosition::Difference(bool choiceLineToo) const {
    std::string text;
    // A line is written with its list and place; the lines hold digits only, so the marks
    // between them cannot be read as part of a line.
    const auto lines = [this, &text](int l, char mark, const LineList& now, std::size_t first) {
        const std::size_t count = KeptLineCount(l);
        if (now.size() != count) {
            text.push_back('#');
            text.push_back(mark);
            AppendNumber(text, now.size());
            for (const std::string& line : now) {
                text.push_back('|');
                text.append(line);
            }
            return;
        }
        EachKeptLine(l, first, [&](std::size_t i, std::string_view kept) {
            if (SameText(now[i], kept)) return true;
            text.push_back(mark);
            AppendNumber(text, i);
            text.push_back(':');
            text.append(now[i]);
            text.push_back('|');
            return true;
        });
    };
    lines(0, 'S', PileLists.StockAreaPiles, 0);
    lines(1, 'F', PileLists.FoundationPiles, choiceLineToo ? 0 : 1);
    lines(2, 'T', PileLists.TableauPiles, 0);
    lines(3, 'R', PileLists.ReservePiles, 0);
    const MasterCardLines::FaceFlags& faces = MasterCardList.Flags();
    if (std::memcmp(faces.data(), faces_.data(), faces.size()) != 0) {
        for (std::size_t id = 1; id < faces.size(); ++id) {
            if (!FaceTurned(faces[id], faces_[id])) continue;
            // Written by its place in the card list, from 0.
            text.push_back('f');
            AppendNumber(text, id - 1);
            text.push_back(faces[id]);
        }
    }
    if (MainGame.DealPass != game_.DealPass) {
        text.push_back('p');
        text.append(std::to_string(MainGame.DealPass));
    }
    if (const std::string_view score = GetCfgView(CfgScore); score != score_) {
        text.push_back('s');
        text.append(score);
    }
    return text;
}

std::vector<PileAddress> KeptPosition::ChangedPiles() const {
    std::vector<PileAddress> changed;
    changed.reserve(4); // a move changes a few piles
    const auto compare = [this, &changed](int l, const LineList& now, auto address) {
        const std::size_t count = now.size();
        EachKeptLine(l, 0, [&](std::size_t i, std::string_view kept) {
            if (i >= count) return false;
            if (!SameText(now[i], kept)) changed.push_back(address(static_cast<int>(i)));
            return true;
        });
    };
    compare(0, PileLists.StockAreaPiles, [](int i) {
        return i == 0   ? PileAddress::Stock()
               : i == 1 ? PileAddress::Waste()
                        : PileAddress::Discard();
    });
    compare(1, PileLists.FoundationPiles, PileAddress::Foundation);
    compare(2, PileLists.TableauPiles, PileAddress::Tableau);
    compare(3, PileLists.ReservePiles, PileAddress::Reserve);
    return changed;
}

std::vector<int> KeptPosition::TurnedCards() const {
    std::vector<int> turned;
    const MasterCardLines::FaceFlags& faces = MasterCardList.Flags();
    if (std::memcmp(faces.data(), faces_.data(), faces.size()) == 0) return turned;
    for (std::size_t id = 1; id < faces.size(); ++id)
        if (FaceTurned(faces[id], faces_[id])) turned.push_back(static_cast<int>(id));
    return turned;
}

} // namespace kel
