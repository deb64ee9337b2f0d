// A property of the build-rule checker over the shipped catalogue, both ways: on random
// positions of random deals, every card the checker lets onto a tableau pile or a
// foundation obeys the building rule that the game's rules text states, and every card
// that rule allows is let on. The expectations below are written from those texts, not
// from the checker's code.
#include "play_support.h"

#include "core/cards.h"
#include "core/rule_params.h"
#include "rules/drop_card.h"
#include "rules/move_card.h"
#include "rules/stock_click.h"

#include <random>

namespace kel::testing {
namespace {

enum class Suit { Same, Alternate, SameColour, AnyButOwn, Any };
// What an empty tableau pile takes: any card, a King, nothing, an Ace, or only the waste's
// top card (the reserve fills it at once while it lasts).
enum class Empty { Any, KingOnly, None, AceOnly, WasteOnly };
// How a tableau pile that holds cards is built on: one rank down; one rank up; one rank up
// or down; any card that does not come from another tableau pile; or any card but a King
// on a King lying alone, one rank down on anything else.
enum class Build { DownOne, UpOne, UpOrDownOne, AnyNotFromTableau, AnyOnLoneKing };

struct GameRule {
    int number;
    Suit tableauSuit;
    Empty tableauEmpty;
    bool tableauWraps;       // a King may go on an Ace
    bool foundationsChecked; // foundations build up one rank at a time, in suit
    Build tableauBuild = Build::DownOne;
    bool foundationsAnySuit = false; // ... or regardless of suit, without a corner
};

// From the rules text of each shipped game.
const GameRule kRules[] = {
    {0, Suit::Alternate, Empty::KingOnly, false, true},              // Klondike
    {1, Suit::Alternate, Empty::Any, false, true},                   // FreeCell
    {2, Suit::Any, Empty::Any, false, false},                        // Spider: whole runs leave
    {3, Suit::Same, Empty::Any, false, true},                        // Forty Thieves
    {4, Suit::Alternate, Empty::KingOnly, false, true},              // Yukon
    {6, Suit::Any, Empty::None, false, true},                        // Baker's Dozen
    {7, Suit::Alternate, Empty::Any, false, true},                   // Gypsy
    {9, Suit::Alternate, Empty::Any, false, true},                   // Easthaven
    {10, Suit::Any, Empty::Any, false, true},                        // Streets and Alleys
    {11, Suit::Alternate, Empty::WasteOnly, true, true},             // Canfield
    {12, Suit::Any, Empty::Any, false, true},                        // Beleaguered Castle
    {13, Suit::Same, Empty::KingOnly, false, true},                  // Sea Haven Towers
    {15, Suit::Alternate, Empty::Any, false, true},                  // Somerset
    {16, Suit::Any, Empty::None, false, true, Build::DownOne, true}, // Bristol
    {17, Suit::Any, Empty::Any, false, false},            // Simple Simon: whole runs leave
    {18, Suit::Any, Empty::Any, true, true},              // Four Seasons
    {21, Suit::Any, Empty::Any, false, true},             // Sultan: no tableau
    {28, Suit::Same, Empty::Any, false, true},            // Baker's Game
    {30, Suit::Same, Empty::KingOnly, false, true},       // Eight Off
    {32, Suit::Same, Empty::WasteOnly, true, true},       // Storehouse
    {94, Suit::AnyButOwn, Empty::Any, false, true},       // Thumb and Pouch
    {114, Suit::Alternate, Empty::Any, true, true},       // Superior Canfield
    {176, Suit::Alternate, Empty::KingOnly, false, true}, // Klondike by Threes
    {206, Suit::SameColour, Empty::Any, false, true},     // Whitehead
    // The catalogue's relatives of the games above.
    {22, Suit::Alternate, Empty::Any, false, true},                     // Westcliff
    {23, Suit::Alternate, Empty::KingOnly, false, true},                // Gargantua
    {24, Suit::Alternate, Empty::KingOnly, false, true},                // Double Klondike
    {25, Suit::Alternate, Empty::KingOnly, false, true},                // Double Klondike by Threes
    {26, Suit::Alternate, Empty::Any, false, true},                     // Big Harp
    {29, Suit::AnyButOwn, Empty::KingOnly, false, true},                // Chinaman
    {31, Suit::Same, Empty::KingOnly, false, true},                     // Trigon
    {33, Suit::Alternate, Empty::Any, false, true},                     // Blind Alleys
    {34, Suit::Alternate, Empty::Any, false, true},                     // Pas Seul
    {35, Suit::Alternate, Empty::Any, false, true},                     // Eastcliff
    {36, Suit::Alternate, Empty::Any, false, true},                     // Lanes
    {37, Suit::Alternate, Empty::KingOnly, false, true},                // Batsford
    {38, Suit::SameColour, Empty::Any, true, true},                     // Agnes Sorel
    {39, Suit::Alternate, Empty::Any, true, true},                      // Agnes Bernauer
    {41, Suit::Alternate, Empty::Any, false, true},                     // Steps
    {42, Suit::Alternate, Empty::KingOnly, false, true},                // Spike
    {43, Suit::Alternate, Empty::KingOnly, false, true},                // Athena
    {44, Suit::Alternate, Empty::KingOnly, false, true},                // Aunt Mary
    {45, Suit::Alternate, Empty::KingOnly, false, true},                // Boost
    {46, Suit::Alternate, Empty::Any, false, true},                     // Gold Mine
    {47, Suit::Any, Empty::Any, false, true},                           // Lady Jane
    {48, Suit::Same, Empty::Any, false, true},                          // Inquisitor
    {49, Suit::Alternate, Empty::Any, false, true},                     // King Albert
    {51, Suit::Alternate, Empty::Any, false, true},                     // Raglan
    {52, Suit::Alternate, Empty::KingOnly, false, true},                // Double Easthaven
    {53, Suit::Any, Empty::Any, false, true},                           // Canister
    {54, Suit::Alternate, Empty::Any, false, true},                     // American Canister
    {55, Suit::Alternate, Empty::KingOnly, false, true},                // British Canister
    {58, Suit::Any, Empty::Any, false, true},                           // Citadel
    {60, Suit::Any, Empty::KingOnly, false, true},                      // Exiled Kings
    {61, Suit::Any, Empty::Any, false, true},                           // Stronghold
    {63, Suit::Any, Empty::Any, false, true},                           // Siegecraft
    {64, Suit::Any, Empty::KingOnly, false, true},                      // Penelope's Web
    {65, Suit::Same, Empty::Any, false, true},                          // Napoleon's Square
    {67, Suit::Any, Empty::Any, false, false},                          // Spider One Suit
    {68, Suit::Any, Empty::Any, false, false},                          // Spider Two Suits
    {69, Suit::Any, Empty::Any, false, false},                          // Spiderette
    {72, Suit::Same, Empty::KingOnly, false, false},                    // Scorpion
    {75, Suit::Same, Empty::Any, false, false},                         // Wasp
    {76, Suit::Any, Empty::Any, false, false},                          // Mrs Mop
    {77, Suit::Any, Empty::Any, false, false},                          // Black Widow
    {80, Suit::Any, Empty::KingOnly, false, true},                      // Spidike
    {81, Suit::Alternate, Empty::Any, false, true},                     // Alternation
    {82, Suit::Same, Empty::Any, false, true},                          // Limited
    {83, Suit::Alternate, Empty::Any, false, true},                     // Maria
    {84, Suit::Alternate, Empty::Any, false, true},                     // Number Ten
    {86, Suit::Alternate, Empty::Any, false, true},                     // Rank and File
    {87, Suit::AnyButOwn, Empty::Any, false, true},                     // Indian
    {88, Suit::Alternate, Empty::Any, false, true},                     // Emperor
    {89, Suit::Same, Empty::Any, false, true},                          // Josephine
    {90, Suit::Alternate, Empty::Any, false, true},                     // Streets
    {91, Suit::Same, Empty::Any, false, true},                          // Corona
    {92, Suit::Same, Empty::Any, false, true},                          // Forty and Eight
    {93, Suit::Same, Empty::Any, false, true},                          // Famous Fifty
    {95, Suit::Same, Empty::Any, true, true},                           // Deuces
    {96, Suit::Any, Empty::Any, false, true},                           // Diplomat
    {97, Suit::Same, Empty::Any, false, true},                          // Blockade
    {99, Suit::Alternate, Empty::Any, false, false},                    // Red and Black
    {101, Suit::Any, Empty::Any, false, true},                          // Little Forty
    {102, Suit::AnyButOwn, Empty::Any, false, true},                    // Midshipman
    {103, Suit::Any, Empty::Any, false, true},                          // Little Napoleon
    {104, Suit::Same, Empty::Any, false, true},                         // Waning Moon
    {106, Suit::Same, Empty::Any, false, true},                         // San Juan Hill
    {108, Suit::Same, Empty::Any, false, true},                         // Squadron
    {110, Suit::Same, Empty::Any, false, true},                         // Ali Baba
    {112, Suit::Any, Empty::None, false, false},                        // Spanish Patience
    {115, Suit::Alternate, Empty::Any, false, true},                    // Castles in Spain
    {116, Suit::Any, Empty::KingOnly, false, true},                     // Portuguese Solitaire
    {117, Suit::Any, Empty::None, false, true},                         // Good Measure
    {118, Suit::Alternate, Empty::Any, false, true},                    // Martha
    {120, Suit::Alternate, Empty::KingOnly, false, true},               // Forecell
    {121, Suit::Alternate, Empty::KingOnly, false, true},               // Bath
    {123, Suit::Alternate, Empty::Any, false, true},                    // Repair
    {125, Suit::Same, Empty::KingOnly, false, true},                    // Relaxed Sea Haven Towers
    {126, Suit::Any, Empty::WasteOnly, true, true},                     // Chameleon
    {128, Suit::Alternate, Empty::WasteOnly, true, true},               // Rainfall
    {129, Suit::Same, Empty::Any, false, true},                         // Acme
    {130, Suit::Same, Empty::Any, true, true},                          // Eagle Wing
    {131, Suit::Alternate, Empty::KingOnly, false, true},               // Minerva
    {132, Suit::Same, Empty::KingOnly, false, true},                    // Russian Solitaire
    {133, Suit::AnyButOwn, Empty::KingOnly, false, true},               // Moosehide
    {134, Suit::Same, Empty::KingOnly, false, true},                    // Australian Patience
    {137, Suit::Same, Empty::None, false, true},                        // Trefoil
    {140, Suit::Any, Empty::None, false, false},                        // Scotch Patience
    {141, Suit::Alternate, Empty::KingOnly, false, true},               // Box Fan
    {143, Suit::Any, Empty::WasteOnly, true, true},                     // Rainbow
    {144, Suit::Same, Empty::KingOnly, false, true},                    // Free Fan
    {151, Suit::Alternate, Empty::KingOnly, false, true},               // Irmgard
    {152, Suit::Alternate, Empty::KingOnly, false, true},               // Elba
    {154, Suit::Alternate, Empty::Any, true, true},                     // Simplicity
    {155, Suit::Alternate, Empty::Any, false, true},                    // Seven by Five
    {156, Suit::Any, Empty::None, false, true},                         // Lucky Thirteen
    {157, Suit::Alternate, Empty::KingOnly, false, true},               // Yukon Cells
    {160, Suit::Any, Empty::Any, false, true},                          // Lady Palk
    {161, Suit::Alternate, Empty::KingOnly, false, true},               // Hypotenuse
    {162, Suit::Alternate, Empty::Any, false, false},                   // Trillium
    {98, Suit::Same, Empty::Any, false, true},                          // Phantom Blockade
    {27, Suit::Alternate, Empty::AceOnly, false, false, Build::UpOne},  // Kingsley
    {56, Suit::Same, Empty::Any, false, true, Build::UpOrDownOne},      // Fortress
    {57, Suit::Same, Empty::Any, true, false, Build::UpOrDownOne},      // Chessboard
    {59, Suit::Same, Empty::KingOnly, false, true, Build::UpOrDownOne}, // Alaska
    {66, Suit::Same, Empty::Any, false, true, Build::UpOrDownOne},      // Bastion
    {119, Suit::Same, Empty::Any, false, false, Build::UpOrDownOne},    // Nationale
    {138, Suit::Any, Empty::None, false, true, Build::UpOrDownOne},     // Shamrocks
    {213, Suit::Any, Empty::Any, false, true},                          // Grandfather's Clock
    // Sir Tommy
    {19, Suit::Any, Empty::Any, false, true, Build::AnyNotFromTableau, true},
    // Faerie Queen
    {20, Suit::Any, Empty::KingOnly, false, true, Build::AnyOnLoneKing},
};

// What a game's rules text adds to its building rule: the limits under which a pile
// refuses a card that fits it. The check the other way round (a fitting card is let on)
// allows for them.
struct Limits {
    int number;
    int tableauMax = -1;           // a pile holds at most this many cards
    bool stopsAtBase = false;      // nothing is built on a card of the foundations' base rank
    bool clockFoundations = false; // foundation i ends at its hour (the first at twelve)
    bool onlyOneWay = false;       // the rule is only checked the first way (reason below)
};

const Limits kLimits[] = {
    {38, -1, true},         // Agnes Sorel: nothing is built on a card of the base rank
    {39, -1, true},         // Agnes Bernauer: the same
    {130, 3},               // Eagle Wing: a wing holds at most three cards
    {138, 3},               // Shamrocks: a fan holds at most three cards
    {213, -1, false, true}, // Grandfather's Clock: a foundation ends at its hour
    // Faerie Queen: a King alone on a pile takes any card but a King, a rule of the
    // pile's height the table here does not follow.
    {20, -1, false, false, true},
    // Sultan: the divan takes a card only while empty, and the foundations stop at the
    // Queens round a King that takes nothing; the table here follows neither.
    {21, -1, false, false, true},
};

Limits LimitsOf(int number) {
    for (const Limits& limits : kLimits)
        if (limits.number == number) return limits;
    return Limits{number};
}

bool SuitFits(Suit rule, CardId card, CardId onto) {
    switch (rule) {
    case Suit::Same:
        return CardSuit(card) == CardSuit(onto);
    case Suit::Alternate:
        return IsRedCard(card) != IsRedCard(onto);
    case Suit::SameColour:
        return IsRedCard(card) == IsRedCard(onto);
    case Suit::AnyButOwn:
        return CardSuit(card) != CardSuit(onto);
    case Suit::Any:
        return true;
    }
    return false;
}

// One rank below (a King on an Ace where the game wraps).
bool OneBelow(CardId card, CardId onto, bool wraps) {
    const int r = CardRank(card), o = CardRank(onto);
    return r == o - 1 || (wraps && o == 1 && r == 13);
}

// One rank above (an Ace on a King where the game wraps).
bool OneAboveOnTableau(CardId card, CardId onto, bool wraps) {
    const int r = CardRank(card), o = CardRank(onto);
    return r == o + 1 || (wraps && o == 13 && r == 1);
}

// One rank above in the same suit, turning the corner from King to Ace.
bool OneAboveInSuit(CardId card, CardId onto) {
    const int r = CardRank(card), o = CardRank(onto);
    return CardSuit(card) == CardSuit(onto) && (r == o + 1 || (o == 13 && r == 1));
}

// One rank above regardless of suit, a King ending the foundation.
bool OneAbove(CardId card, CardId onto) {
    return CardRank(card) == CardRank(onto) + 1;
}

bool OnTableau(CardId card) {
    for (int i = 0; i < GameRules[RuleTableauCount]; ++i)
        if (FindCardCell(PileLists.TableauPiles[std::size_t(i)], card) >= 0) return true;
    return false;
}

// The top cards of every pile a card can be played from.
std::vector<CardId> MovableCards() {
    std::vector<CardId> cards;
    auto top = [&](const std::string& line) {
        const CardId c = PileTopCard(line);
        if (c > 0 && !IsCardFaceDown(c)) cards.push_back(c);
    };
    top(PileLists.StockAreaPiles[1]);
    for (int i = 0; i < GameRules[RuleTableauCount]; ++i)
        top(PileLists.TableauPiles[std::size_t(i)]);
    for (int i = 0; i < GameRules[RuleReserveCount]; ++i)
        top(PileLists.ReservePiles[std::size_t(i)]);
    return cards;
}

// The waste's top card, or 0.
CardId WasteTop() {
    const CardId top = PileTopCard(PileLists.StockAreaPiles[1]);
    return top > 0 ? top : 0;
}

// The rank of the foundations' base in this deal: that of the first foundation's bottom
// card, or 0 while it is empty.
int BaseRank() {
    const CardId bottom = PileCellCard(PileLists.FoundationPiles[0], 0);
    return bottom > 0 ? CardRank(bottom) : 0;
}

// Whether the rules text lets the card (moved alone) onto the tableau pile.
bool FitsTableau(const GameRule& rule, const Limits& limits, CardId card, const std::string& line) {
    const CardId onto = PileTopCard(line);
    if (onto <= 0) {
        switch (rule.tableauEmpty) {
        case Empty::Any:
            return rule.tableauBuild != Build::AnyNotFromTableau || !OnTableau(card);
        case Empty::KingOnly:
            return CardRank(card) == 13;
        case Empty::AceOnly:
            return CardRank(card) == 1;
        case Empty::WasteOnly:
            return card == WasteTop();
        case Empty::None:
            return false;
        }
        return false;
    }
    if (limits.tableauMax >= 0 && PileCellCount(line) >= limits.tableauMax) return false;
    if (limits.stopsAtBase && CardRank(onto) == BaseRank()) return false;
    switch (rule.tableauBuild) {
    case Build::AnyNotFromTableau:
        return !OnTableau(card);
    case Build::AnyOnLoneKing:
        return false;
    case Build::UpOne:
        return SuitFits(rule.tableauSuit, card, onto) &&
               OneAboveOnTableau(card, onto, rule.tableauWraps);
    case Build::UpOrDownOne:
        return SuitFits(rule.tableauSuit, card, onto) &&
               (OneAboveOnTableau(card, onto, rule.tableauWraps) ||
                OneBelow(card, onto, rule.tableauWraps));
    case Build::DownOne:
        return SuitFits(rule.tableauSuit, card, onto) && OneBelow(card, onto, rule.tableauWraps);
    }
    return false;
}

// Whether the rules text lets the card onto the foundation that holds cards already (an
// empty foundation's start is not judged here).
bool FitsFoundation(const GameRule& rule, const Limits& limits, int foundation, CardId card,
                    const std::string& line) {
    const CardId onto = PileTopCard(line);
    if (onto <= 0 || PileCellCount(line) >= 13) return false;
    if (limits.clockFoundations && CardRank(onto) == (foundation == 0 ? 12 : foundation))
        return false;
    return rule.foundationsAnySuit ? OneAbove(card, onto) : OneAboveInSuit(card, onto);
}

class RulePropertyTest : public PlayTest {};

TEST_F(RulePropertyTest, TheCheckerLetsOnExactlyTheCardsTheGamesRulesAllow) {
    std::mt19937 random(20261212);
    for (const GameRule& rule : kRules) {
        const Limits limits = LimitsOf(rule.number);
        for (int deal = 0; deal < 20; ++deal) {
            const std::string number =
                IntToStrZero(static_cast<long long>(random() % 100000000), 13);
            SCOPED_TRACE("game " + std::to_string(rule.number) + " deal " + number);
            ASSERT_TRUE(table::SetUpHeadlessGame(rule.number, number));
            DragHeight = CardHeight; // single cards only

            for (int step = 0; step < 60; ++step) {
                std::vector<std::pair<CardId, PileAddress>> accepted;
                for (const CardId card : MovableCards()) {
                    for (int i = 0; i < GameRules[RuleTableauCount]; ++i) {
                        const PileAddress pile = PileAddress::Tableau(i);
                        const std::string& line = PileLists.TableauPiles[std::size_t(i)];
                        if (FindCardCell(line, card) >= 0) continue;
                        if (!limits.onlyOneWay && FitsTableau(rule, limits, card, line)) {
                            EXPECT_TRUE(CanDropOnPile(card, pile))
                                << "card " << card << " refused on " << PileTopCard(line) << " ("
                                << pile.Name() << ")";
                        }
                        if (!CanDropOnPile(card, pile)) continue;
                        const CardId onto = PileTopCard(line);
                        if (onto <= 0) {
                            EXPECT_NE(rule.tableauEmpty, Empty::None) << pile.Name();
                            if (rule.tableauEmpty == Empty::KingOnly) {
                                EXPECT_EQ(CardRank(card), 13)
                                    << "card " << card << " on " << pile.Name();
                            }
                            if (rule.tableauEmpty == Empty::AceOnly) {
                                EXPECT_EQ(CardRank(card), 1)
                                    << "card " << card << " on " << pile.Name();
                            }
                            if (rule.tableauEmpty == Empty::WasteOnly) {
                                EXPECT_EQ(card, WasteTop())
                                    << "card " << card << " on " << pile.Name();
                            }
                        } else if (rule.tableauBuild == Build::AnyNotFromTableau) {
                            EXPECT_FALSE(OnTableau(card))
                                << "card " << card << " on " << pile.Name();
                        } else if (rule.tableauBuild == Build::AnyOnLoneKing &&
                                   PileCellCount(line) == 1 && CardRank(onto) == 13) {
                            EXPECT_NE(CardRank(card), 13)
                                << "card " << card << " on " << pile.Name();
                        } else if (rule.tableauBuild == Build::UpOne ||
                                   rule.tableauBuild == Build::UpOrDownOne) {
                            const bool up = OneAboveOnTableau(card, onto, rule.tableauWraps);
                            const bool down = rule.tableauBuild == Build::UpOrDownOne &&
                                              OneBelow(card, onto, rule.tableauWraps);
                            EXPECT_TRUE(up || down)
                                << "card " << card << " on " << onto << " (" << pile.Name() << ")";
                            EXPECT_TRUE(SuitFits(rule.tableauSuit, card, onto))
                                << "card " << card << " on " << onto << " (" << pile.Name() << ")";
                        } else {
                            EXPECT_TRUE(OneBelow(card, onto, rule.tableauWraps))
                                << "card " << card << " on " << onto << " (" << pile.Name() << ")";
                            EXPECT_TRUE(SuitFits(rule.tableauSuit, card, onto))
                                << "card " << card << " on " << onto << " (" << pile.Name() << ")";
                        }
                        accepted.emplace_back(card, pile);
                    }
                    for (int f = 0; f < GameRules[RuleFoundationCount]; ++f) {
                        const PileAddress pile = PileAddress::Foundation(f);
                        const std::string& line = PileLists.FoundationPiles[std::size_t(f)];
                        if (!limits.onlyOneWay && rule.foundationsChecked &&
                            FitsFoundation(rule, limits, f, card, line)) {
                            EXPECT_TRUE(CanDropOnPile(card, pile))
                                << "card " << card << " refused on " << PileTopCard(line) << " ("
                                << pile.Name() << ")";
                        }
                        if (!CanDropOnPile(card, pile)) continue;
                        accepted.emplace_back(card, pile);
                        if (!rule.foundationsChecked) continue;
                        const CardId onto = PileTopCard(line);
                        if (onto > 0) {
                            EXPECT_TRUE(rule.foundationsAnySuit ? OneAbove(card, onto)
                                                                : OneAboveInSuit(card, onto))
                                << "card " << card << " on " << onto << " (" << pile.Name() << ")";
                        }
                    }
                }
                // Move on to another position: a random accepted move, or the stock.
                if (!accepted.empty() && random() % 4 != 0) {
                    const auto& [card, pile] = accepted[random() % accepted.size()];
                    MoveCard(card, pile);
                } else if (GameRules[RuleStockDealCount] > 0) {
                    StockClick(MoveMode::Make);
                }
            }
        }
    }
}

} // namespace
} // namespace kel::testing
