#include "tools/helpgen/rule_text_check.h"

#include "core/rule_params.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace kel::helpgen {

namespace {

// The values the record's parameters take where the plain words fit them.
constexpr int kDown = 0;
constexpr int kUp = 1;
constexpr int kUpOrDown = 2;
constexpr int kInSuit = 0;
constexpr int kSameColour = 1;
constexpr int kAnySuit = 2;
constexpr int kAlternateColours = 3;
constexpr int kAnyCard = -1;
constexpr int kNoCard = 0;
constexpr int kKing = 13;
constexpr int kReserveTakesNothing = 4;
constexpr int kReserveTakesAnything = 12;

bool Has(std::string_view text, std::string_view phrase) {
    return text.find(phrase) != std::string_view::npos;
}

bool HasAny(std::string_view text, std::initializer_list<std::string_view> phrases) {
    return std::any_of(phrases.begin(), phrases.end(),
                       [text](std::string_view p) { return Has(text, p); });
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// One statement a text makes and the words that make it.
struct Claim {
    int value;
    std::string words;
};

std::optional<Claim> DirectionClaim(const std::string& text) {
    if (HasAny(text, {"up or down", "down or up"})) return Claim{kUpOrDown, "up or down"};
    const bool down = text.rfind("down", 0) == 0 ||
                      HasAny(text, {"build down", "builds down", "built down", "then down",
                                    "down in ", "down regardless", "down whatever", "down,"});
    const bool up = text.rfind("up ", 0) == 0 ||
                    HasAny(text, {"build up", "builds up", "built up", "then up", "up in suit",
                                  "up in any", "up regardless", "up whatever"});
    if (down == up) return std::nullopt; // none, or both for different piles
    return down ? Claim{kDown, "down"} : Claim{kUp, "up"};
}

std::optional<Claim> SuitClaim(const std::string& text) {
    std::vector<Claim> claims;
    if (HasAny(text, {"alternate colour", "alternating colour"}))
        claims.push_back({kAlternateColours, "alternate colours"});
    if (Has(text, "same colour")) claims.push_back({kSameColour, "the same colour"});
    if (HasAny(text, {"regardless of suit", "whatever the suit", "in any suit", "down any suit",
                      "up any suit"}) &&
        !Has(text, "any suit but"))
        claims.push_back({kAnySuit, "regardless of suit"});
    if (Has(text, "in suit")) claims.push_back({kInSuit, "in suit"});
    if (claims.size() != 1) return std::nullopt;
    return claims.front();
}

std::optional<Claim> FillClaim(const std::string& text) {
    // A space refilled by the game itself is the fill rule's business, not the pile's.
    if (HasAny(text, {"fills at once", "fill from", "fills from", "refill", "takes four",
                      "takes up to", "gets "}))
        return std::nullopt;
    std::vector<Claim> claims;
    if (HasAny(text, {"a king fills", "only a king", "kings fill", "king or a run"}))
        claims.push_back({kKing, "a King fills a space"});
    if (HasAny(text, {"any card fills", "any card or run fills", "space takes any card",
                      "any card fills an empty"}))
        claims.push_back({kAnyCard, "any card fills a space"});
    if (HasAny(text, {"space stays empty", "pile stays empty", "not filled", "never filled"}))
        claims.push_back({kNoCard, "a space stays empty"});
    if (claims.size() != 1) return std::nullopt;
    return claims.front();
}

// A reserve text that lets an empty reserve take a card, or that builds nothing on it.
std::optional<Claim> ReserveClaim(const std::string& text) {
    if (HasAny(text, {"an empty one takes", "one card when empty", "takes a card only when empty"}))
        return Claim{-1, "an empty one takes a card"};
    if (HasAny(text, {"nothing is built"})) return Claim{-2, "nothing is built"};
    return std::nullopt;
}

std::optional<Claim> PassClaim(const std::string& text) {
    if (HasAny(text, {"not turned over", "no redeal", "no second pass", "once through"}))
        return Claim{1, "one pass"};
    return std::nullopt;
}

// The 0-based piles a key speaks of: one pile, or every pile of the kind.
std::vector<int> PilesOf(const std::string& key, int count) {
    std::vector<int> piles;
    const std::string digits = key.substr(5);
    if (digits == "000") {
        for (int i = 0; i < count; ++i)
            piles.push_back(i);
    } else {
        const int pile = std::stoi(digits) - 1;
        if (pile >= 0 && pile < count) piles.push_back(pile);
    }
    return piles;
}

// The one value the piles share, or none when they differ.
std::optional<int> SharedValue(const gamesdat::GameRecord& game, int first,
                               const std::vector<int>& piles) {
    if (piles.empty()) return std::nullopt;
    const int value = game.values[static_cast<std::size_t>(first + piles.front())];
    for (int pile : piles)
        if (game.values[static_cast<std::size_t>(first + pile)] != value) return std::nullopt;
    return value;
}

std::string Describe(const std::string& parameter, int value) {
    return parameter + " = " + std::to_string(value);
}

bool Disagree(const RuleTextEntry& entry, const gamesdat::GameRecord& game, const Claim& claim,
              const std::string& parameter, int value, std::string& error) {
    error = "the status text " + entry.first + " of data/help/kelr.ini says \"" + claim.words +
            "\", but its record " + game.fileName + " (" + game.name + ") has " +
            Describe(parameter, value) + ": mend the text or the record (\"" + entry.second + "\")";
    return false;
}

bool CheckPileText(const RuleTextEntry& entry, const gamesdat::GameRecord& game,
                   std::string& error) {
    const char kind = entry.first[4];
    if (entry.first.size() != 8 || entry.first[5] == 'D') return true; // display overrides
    const std::string text = Lower(entry.second);
    if (kind == 'T' || kind == 'F') {
        const bool tableau = kind == 'T';
        const std::vector<int> piles =
            PilesOf(entry.first, game.values[tableau ? RuleTableauCount : RuleFoundationCount]);
        const int directionAt = tableau ? RuleTableauDirection : RuleFoundationDirection;
        const int suitAt = tableau ? RuleTableauSuitRule : RuleFoundationSuitRule;
        const std::string prefix = tableau ? "Tableau" : "Foundation";
        const std::optional<int> suit = SharedValue(game, suitAt, piles);
        // A pile on which nothing is built has no direction to state.
        const bool builds = suit && *suit >= kInSuit && *suit <= kAlternateColours;
        // A text for every pile of the kind that states one direction must hold for each
        // of them: piles built the other way need a text that says so.
        if (const auto claim = DirectionClaim(text); claim && builds) {
            for (int pile : piles) {
                const int direction = game.values[static_cast<std::size_t>(directionAt + pile)];
                if (direction != claim->value)
                    return Disagree(entry, game, *claim,
                                    prefix + "Direction[" + std::to_string(pile) + "]", direction,
                                    error);
            }
        }
        if (const auto claim = SuitClaim(text); claim && builds && *suit != claim->value)
            return Disagree(entry, game, *claim, prefix + "SuitRule", *suit, error);
        if (tableau) {
            const std::optional<int> empty = SharedValue(game, RuleTableauEmptyRule, piles);
            const auto claim = FillClaim(text);
            if (claim && empty && (*empty == kAnyCard || *empty == kNoCard || *empty == kKing) &&
                *empty != claim->value)
                return Disagree(entry, game, *claim, "TableauEmptyRule", *empty, error);
        }
    } else if (kind == 'R') {
        const std::vector<int> piles = PilesOf(entry.first, game.values[RuleReserveCount]);
        const std::optional<int> rule = SharedValue(game, RuleReserveRule, piles);
        if (const auto claim = ReserveClaim(text); claim && rule) {
            // Either statement is false of a reserve that takes any card on any card.
            if (*rule == kReserveTakesAnything)
                return Disagree(entry, game, *claim, "ReserveRule", *rule, error);
            if (claim->value == -1 && *rule == kReserveTakesNothing)
                return Disagree(entry, game, *claim, "ReserveRule", *rule, error);
        }
    } else if (kind == 'S' || kind == 'W') {
        // With a redeal kind, a click on the empty stock redeals instead of turning the
        // waste over, and the deals allowed count those redeals.
        const int deals = game.values[RuleDealsAllowed];
        if (const auto claim = PassClaim(text);
            claim && game.values[RuleRedealKind] == 0 && deals != 0 && deals != 1)
            return Disagree(entry, game, *claim, "DealsAllowed", deals, error);
    }
    return true;
}

} // namespace

bool CheckRuleTextsAgainstRecords(const std::vector<RuleTextEntry>& entries,
                                  const std::vector<gamesdat::GameRecord>& games,
                                  std::string& error) {
    std::map<int, const gamesdat::GameRecord*> byNumber;
    for (const gamesdat::GameRecord& game : games)
        byNumber[game.number] = &game;
    for (const RuleTextEntry& entry : entries) {
        if (entry.first.size() < 5) continue;
        const auto found = byNumber.find(std::stoi(entry.first.substr(0, 4)));
        if (found == byNumber.end()) continue; // CheckRuleTextGames reports it
        if (Lower(entry.second).find_first_not_of(" \t") == std::string::npos) {
            error = "the status text " + entry.first +
                    " of data/help/kelr.ini is blank: write "
                    "what the pile takes, or leave the key out so that the composed sentence "
                    "shows";
            return false;
        }
        if (!CheckPileText(entry, *found->second, error)) return false;
    }
    return true;
}

} // namespace kel::helpgen
