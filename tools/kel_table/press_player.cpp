#include "tools/kel_table/press_player.h"

#include <algorithm>

namespace kel::table {

namespace {

class PressPlayer final : public TablePlayer {
public:
    using TablePlayer::TablePlayer;

protected:
    std::vector<Candidate> NextMoves(const View& now) override {
        std::vector<Candidate> tried = moves_.Find(now, seen_);
        const Candidate* pick = Choose(now, tried);
        if (pick == nullptr) return {};
        return {*pick};
    }

private:
    // The class of a move: 5 wins, 4 takes cards out of play or scores, 3 turns a card up
    // the player has not seen, 2 changes the table, 1 shows an unseen card otherwise (the
    // stock), 0 loses points.
    static int Class(const View& before, const Candidate& t) {
        const View& a = t.after;
        if (a.won) return 5;
        if (a.over) return 0;
        // What a move that shows an unseen card does is not known before it is made: only
        // where it was made counts.
        if (t.blind) return IsStockMove(t.move) ? 1 : 3;
        if (a.score < before.score) return 0;
        if (a.inPlay < before.inPlay || a.score > before.score) return 4;
        return 2;
    }

    const Candidate* Choose(const View& before, const std::vector<Candidate>& tried) {
        int best = -1;
        for (const Candidate& t : tried)
            best = std::max(best, Class(before, t));
        if (best < 0) return nullptr;
        std::vector<const Candidate*> top;
        int bestGain = 0;
        for (const Candidate& t : tried) {
            if (Class(before, t) != best) continue;
            // Among the moves that take cards out, the most cards (then the most points);
            // among the others, a card put where its twin was seen.
            const int gain = best == 4 ? (before.inPlay - t.after.inPlay) * 1000 +
                                             static_cast<int>(t.after.score - before.score)
                                       : (t.underTwin ? 1 : 0);
            if (top.empty() || gain > bestGain) {
                top.clear();
                bestGain = gain;
            }
            if (gain == bestGain) top.push_back(&t);
        }
        return top[Draw(top.size())];
    }
};

} // namespace

PlayerDealResult PlayPressGame(unsigned long long seed, std::ostream* trace) {
    PressPlayer player(seed, trace);
    return player.Play();
}

int RunPress(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunPlayerCommand(args, "press", PlayPressGame, out, err);
}

} // namespace kel::table
