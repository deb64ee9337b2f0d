#include "core/pile_lists.h"

#include <algorithm>

#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/rule_params.h"
#include "core/util1.h"

namespace kel {

namespace {

std::string* LineAt(LineList& list, int line) {
    if (line < 0 || line >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(line)];
}

// The byte offset of the first cell holding id, or npos.
std::size_t FindCellOffset(std::string_view line, CardId id) {
    const std::size_t end = line.size() / CellWidth * CellWidth;
    if (id < 0 || id > 999) {
        // Only -1 can match here: the value of a cell that holds anything but digits.
        for (std::size_t pos = 0; pos < end; pos += CellWidth)
            if (CellValueAt(line, pos) == id) return pos;
        return std::string_view::npos;
    }
    // A cell holds id exactly when its three characters are id's three digits, so the
    // text is compared as it stands: every line of the table is searched this way for
    // every card a move looks up.
    const char a = static_cast<char>('0' + id / 100);
    const char b = static_cast<char>('0' + id / 10 % 10);
    const char c = static_cast<char>('0' + id % 10);
    const char* text = line.data();
    for (std::size_t pos = 0; pos < end; pos += CellWidth)
        if (text[pos + 2] == c && text[pos + 1] == b && text[pos] == a) return pos;
    return std::string_view::npos;
}

void SetFaceFlag(CardId id, char flag) {
    const char tail[1] = {flag};
    SetCardTail(MasterCardList, id, std::string_view(tail, 1));
}

} // namespace

std::int16_t& PileTurnDownCount() {
    return MainGame.TurnDownCount;
}
std::int16_t PileScrollOffset() {
    return MainGame.ScrollOffset;
}

// ---- Cells of one line ----

int FindCardCell(std::string_view line, CardId id) {
    const std::size_t pos = FindCellOffset(line, id);
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos / CellWidth);
}

// ---- Pile names ----

int PileNumberFromName(std::string_view name, std::string_view prefix) {
    if (!StartsWith(name, prefix)) return 0;
    const std::string_view digits = name.substr(prefix.size(), 2);
    if (digits.empty()) return 0;
    int number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return 0;
        number = number * 10 + (c - '0');
    }
    return number;
}

std::string PileName(std::string_view prefix, int number) {
    std::string name(prefix);
    if (number >= 0 && number < 10) name += '0';
    name += std::to_string(number);
    return name;
}

std::string* PileLineByName(std::string_view name) {
    if (name == StockPileName) return LineAt(PileLists.StockAreaPiles, 0);
    if (name == WastePileName) return LineAt(PileLists.StockAreaPiles, 1);
    if (name == DiscardPileName) return LineAt(PileLists.StockAreaPiles, 2);
    if (StartsWith(name, TableauPrefix))
        return LineAt(PileLists.TableauPiles, PileNumberFromName(name, TableauPrefix) - 1);
    if (StartsWith(name, FoundationPrefix))
        return LineAt(PileLists.FoundationPiles, PileNumberFromName(name, FoundationPrefix) - 1);
    if (StartsWith(name, ReservePrefix))
        return LineAt(PileLists.ReservePiles, PileNumberFromName(name, ReservePrefix) - 1);
    return nullptr;
}

// ---- Card and line primitives ----

void AppendCardToPileLine(LineList& list, int line, CardId id, std::string_view faceFlag) {
    std::string* text = LineAt(list, line);
    if (!text) return;
    AppendCardCell(*text, id);
    if (id != 0 && !faceFlag.empty()) SetCardTail(MasterCardList, id, faceFlag);
}

void AppendCardToPile(std::string_view pileName, CardId id, std::string_view faceFlag) {
    // The stock and "Mazzo_Waste" are filled by line, never by name.
    std::string* text = nullptr;
    if (StartsWith(pileName, TableauPrefix))
        text = LineAt(PileLists.TableauPiles, PileNumberFromName(pileName, TableauPrefix) - 1);
    else if (StartsWith(pileName, FoundationPrefix))
        text =
            LineAt(PileLists.FoundationPiles, PileNumberFromName(pileName, FoundationPrefix) - 1);
    else if (pileName == WastePileName)
        text = LineAt(PileLists.StockAreaPiles, 1);
    else if (StartsWith(pileName, ReservePrefix))
        text = LineAt(PileLists.ReservePiles, PileNumberFromName(pileName, ReservePrefix) - 1);
    if (text) AppendCardCell(*text, id);
    if (!faceFlag.empty()) SetCardTail(MasterCardList, id, faceFlag);
}

bool EditCardInPileLine(LineList& list, int line, CardId id, int mode) {
    std::string* text = LineAt(list, line);
    if (!text) return false;
    const std::size_t pos = FindCellOffset(*text, id);
    if (pos == std::string::npos) return false;
    switch (mode) {
    case 1:
        text->erase(pos, CellWidth);
        break;
    case 2:
        text->replace(pos, CellWidth, "000");
        break;
    case 3: {
        text->erase(pos, CellWidth);
        // A removed card leaves no hole below it: the empty place under it goes too.
        const std::size_t below = pos >= CellWidth ? pos - CellWidth : 0;
        if (CellValueAt(*text, below) == 0) text->erase(below, CellWidth);
        break;
    }
    default:
        break;
    }
    return true;
}

int LocateCard(CardId id, int mode) {
    LineList& stockArea = PileLists.StockAreaPiles;
    if (EditCardInPileLine(stockArea, 1, id, mode)) return PileKindWaste;
    LineList& tableau = PileLists.TableauPiles;
    const int tableauCount = RuleCount(RuleTableauCount, static_cast<int>(tableau.size()));
    for (int i = 0; i < tableauCount; ++i)
        if (EditCardInPileLine(tableau, i, id, mode)) return PileKindTableau;
    LineList& foundations = PileLists.FoundationPiles;
    for (int i = 0; i < static_cast<int>(foundations.size()); ++i)
        if (EditCardInPileLine(foundations, i, id, mode)) return PileKindFoundation;
    if (EditCardInPileLine(stockArea, 0, id, mode)) return PileKindStock;
    if (EditCardInPileLine(stockArea, 2, id, mode)) return PileKindDiscard;
    LineList& reserves = PileLists.ReservePiles;
    for (int i = 0; i < static_cast<int>(reserves.size()); ++i)
        if (EditCardInPileLine(reserves, i, id, mode)) return PileKindReserve;
    return PileKindNone;
}

int RemoveCard(CardId id) {
    return LocateCard(id, 1);
}

int BlankCard(CardId id) {
    return LocateCard(id, 2);
}

namespace {

const CardPileIndex* activePileIndex = nullptr;

// The lines FindCardPile searches, in its order, each with the code it answers; stops at
// the first whose visit returns true.
template <typename Visit> void VisitPilesInSearchOrder(Visit visit) {
    const LineList& stockArea = PileLists.StockAreaPiles;
    if (visit(stockArea, 0, PileCodeStock) || visit(stockArea, 1, PileCodeWaste)) return;
    const LineList& foundations = PileLists.FoundationPiles;
    for (int i = 0; i < static_cast<int>(foundations.size()); ++i)
        if (visit(foundations, i, -(i + 1))) return;
    const LineList& tableau = PileLists.TableauPiles;
    const int tableauCount = RuleCount(RuleTableauCount, static_cast<int>(tableau.size()));
    for (int i = 0; i < tableauCount; ++i)
        if (visit(tableau, i, i + 1)) return;
    const LineList& reserves = PileLists.ReservePiles;
    const int reserveCount = RuleCount(RuleReserveCount, static_cast<int>(reserves.size()));
    for (int i = 0; i < reserveCount; ++i)
        if (visit(reserves, i, -(21 + i))) return;
}

const std::string* LineIn(const LineList& list, int line) {
    return line >= 0 && line < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(line)]
                                                             : nullptr;
}

} // namespace

CardPileIndex::CardPileIndex() : outer_(activePileIndex) {
    activePileIndex = this;
}

void CardPileIndex::Build() const {
    built_ = true;
    code_.fill(PileCodeNone);
    // Every pile code is nonzero, so a card keeps the code of the first pile the search
    // meets it in.
    VisitPilesInSearchOrder([this](const LineList& list, int line, int code) {
        const std::string* text = LineIn(list, line);
        if (text == nullptr) return false;
        for (std::size_t pos = 0; pos + CellWidth <= text->size(); pos += CellWidth) {
            const CardId id = CellValueAt(*text, pos);
            if (id < 0) continue; // no card: only the scan for -1 finds it
            std::int16_t& known = code_[static_cast<std::size_t>(id)];
            if (known == PileCodeNone) known = static_cast<std::int16_t>(code);
        }
        return false;
    });
}

CardPileIndex::CardPileIndex(Later) : scoped_(false) {}

CardPileIndex::~CardPileIndex() {
    if (scoped_) activePileIndex = outer_;
}

CardPileIndex::Asking::Asking(const CardPileIndex& index) : outer_(activePileIndex) {
    activePileIndex = &index;
}

CardPileIndex::Asking::~Asking() {
    activePileIndex = outer_;
}

int FindCardPile(CardId id) {
    if (activePileIndex != nullptr && id >= 0 && id <= 999) return activePileIndex->Find(id);
    int found = PileCodeNone;
    VisitPilesInSearchOrder([id, &found](const LineList& list, int line, int code) {
        const std::string* text = LineIn(list, line);
        if (text == nullptr || FindCellOffset(*text, id) == std::string::npos) return false;
        found = code;
        return true;
    });
    return found;
}

void FindCardPileKind(CardId id, int& kind, int& index) {
    const int code = FindCardPile(id);
    index = 0;
    if (code >= 1 && code <= 40) {
        kind = PileKindTableau;
        index = code - 1;
    } else if (code <= -21 && code >= -32) {
        kind = PileKindReserve;
        index = -21 - code;
    } else if (code == PileCodeWaste) {
        kind = 3; // this numbering calls the waste 3
    } else {
        kind = PileKindNone;
    }
}

int PileKindFromName(std::string_view name) {
    if (StartsWith(name, TableauPrefix)) return PileKindTableau;
    if (StartsWith(name, FoundationPrefix)) return PileKindFoundation;
    if (StartsWith(name, ReservePrefix)) return PileKindReserve;
    if (name == WastePileName) return PileKindWaste;
    if (StartsWith(name, StockPileName)) return PileKindStock;
    if (StartsWith(name, "Waste")) return 3; // the executor's own name for the waste
    return 0;
}

bool ExtractSequenceFromLine(LineList& pileList, int line, CardId id, bool cut, LineList& result) {
    result.clear();
    std::string* text = LineAt(pileList, line);
    if (!text) return false;
    const std::size_t pos = FindCellOffset(*text, id);
    if (pos == std::string::npos) return false;
    if (cut) {
        // Only whole cells below the card stay.
        text->erase(pos);
    } else {
        for (std::size_t cell = pos; cell + CellWidth <= text->size(); cell += CellWidth)
            result.emplace_back(*text, cell, CellWidth);
    }
    return true;
}

void ExtractSequenceFromCard(LineList& list, CardId id, bool cut) {
    LineList& tableau = PileLists.TableauPiles;
    const int tableauCount = RuleCount(RuleTableauCount, static_cast<int>(tableau.size()));
    for (int i = 0; i < tableauCount; ++i)
        if (ExtractSequenceFromLine(tableau, i, id, cut, list)) return;
    LineList& reserves = PileLists.ReservePiles;
    const int reserveCount = RuleCount(RuleReserveCount, static_cast<int>(reserves.size()));
    for (int i = 0; i < reserveCount; ++i)
        if (ExtractSequenceFromLine(reserves, i, id, cut, list)) return;
}

void GetSequenceFromCard(LineList& list, CardId id) {
    list.clear();
    ExtractSequenceFromCard(list, id, false);
}

void CutSequenceFromCard(CardId id) {
    LineList unused;
    ExtractSequenceFromCard(unused, id, true);
}

void SavePileLists() {
    PileBackup = PileLists;
}

void RestorePileLists() {
    PileLists = PileBackup;
}

// ---- Face state ----

void SetCardTail(LineList& list, CardId id, std::string_view tail) {
    if (id < 1 || id > static_cast<int>(list.size())) return;
    std::string& line = list[static_cast<std::size_t>(id - 1)];
    if (line.size() > FaceFlagIndex) line.erase(FaceFlagIndex);
    line.append(tail);
}

void SetCardTail(MasterCardLines& list, CardId id, std::string_view tail) {
    list.SetTail(id, tail);
}

void SetPileFaceFlags(std::string_view pileText, int n, std::string_view flag) {
    const int count = PileCellCount(pileText);
    const auto setCell = [&](int index, std::string_view tail) {
        // A "000" cell addresses no card.
        const CardId id = PileCellCard(pileText, index);
        if (id > 0) SetCardTail(MasterCardList, id, tail);
    };
    if (n >= 1) {
        for (int i = std::max(0, count - n); i < count; ++i)
            setCell(i, flag);
    } else if (n == -1 || n == -2) {
        const std::string_view even = n == -1 ? "1" : "0";
        const std::string_view odd = n == -1 ? "0" : "1";
        for (int i = 0; i < count; ++i)
            setCell(i, i % 2 == 0 ? even : odd);
    } else if (n == -3) {
        for (int i = 0; i < count; ++i)
            setCell(i, i == 0 ? "1" : "0");
    }
}

void TurnTableauCardsDown() {
    ++PileTurnDownCount();
    PainterService& painter = Painter();
    const bool fannedRows = Rule(RuleTableauLayoutKind) == 9;
    const LineList& tableau = PileLists.TableauPiles;
    const int tableauCount = RuleCount(RuleTableauCount, static_cast<int>(tableau.size()));
    for (int pile = 0; pile < tableauCount; ++pile) {
        const std::string& line = tableau[static_cast<std::size_t>(pile)];
        const int cells = PileCellCount(line);
        for (int cell = 0; cell < cells; ++cell) {
            const CardId id = PileCellCard(line, cell);
            if (id <= 0 || IsCardFaceDown(id)) continue;
            BusyWait(200);
            SetFaceFlag(id, '0');
            const std::size_t p = static_cast<std::size_t>(pile);
            const int x = fannedRows ? painter.FannedCardX(cell, pile) : TableauX[p];
            const int y = TableauY[p] - PileScrollOffset();
            painter.DrawCardBack(x, y, CardHeight, 0, PaintCanvas::Window);
            painter.DrawCardBack(x, y, CardHeight, 0, PaintCanvas::BackBuffer);
        }
    }
}

} // namespace kel
