// The tutor's hint and demo move stay what they were on the same positions: over a sample
// of catalogue games, along seeded play from fixed deals, each hint (the move recorded, the
// arrow drawn, what the search left on the table, in the history and in the undo and redo
// sides) and each demo move (the move, its description and the table after it) is folded
// into one fingerprint per game and compared with the fingerprint the tutor gave before.
// With KEL_PRINT_TUTOR_FINGERPRINTS set the test prints the table of fingerprints instead.
#include "tests/rules/catalogue_games.h"
#include "tests/rules/play_support.h"
#include "tests/rules/tutor_test_support.h"
#include "tests/support/pristine_state.h"

#include "core/game_rules.h"
#include "core/rule_params.h"
#include "core/scoring.h"
#include "core/state_banks.h"
#include "rules/game_flow.h"
#include "rules/table_input.h"
#include "rules/tutor.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <map>
#include <random>
#include <sstream>

namespace kel::testing {
namespace {

// The games sampled, across the families: every fourth game that offers the tutor, and
// the games whose tables play most unlike the others.
constexpr int kStride = 4;
const std::vector<int> kAlwaysSampled = {0, 1, 2, 195, 500, 512};
const std::vector<std::string> kDeals = {"0000000000003", "0000004711000", "8297417160743"};
constexpr int kRounds = 16;

std::vector<int> SampledGames() {
    const std::vector<int> all = TutorGames();
    std::vector<int> games;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const bool always =
            std::find(kAlwaysSampled.begin(), kAlwaysSampled.end(), all[i]) != kAlwaysSampled.end();
        if (always || i % kStride == 0) games.push_back(all[i]);
    }
    return games;
}

// The fingerprints the tutor gave, by game.
const std::map<int, std::uint64_t> kFingerprints = {
    {0, 0x112eaa327e46c44bULL},   {1, 0x4234ca80a1b105e0ULL},   {2, 0xda49295494436b22ULL},
    {4, 0x90ab7e5f26025341ULL},   {10, 0xed6ca0350f92aeb8ULL},  {14, 0x8cacd435e3b38880ULL},
    {18, 0xe8e5f818efeb1665ULL},  {22, 0x45567a3b9831b6b0ULL},  {26, 0x35564078b4930d47ULL},
    {30, 0xd168c52896ee830dULL},  {34, 0x28cdb9b12a984052ULL},  {38, 0xab734f7abe43de48ULL},
    {42, 0x785cd874a0f330efULL},  {46, 0x8b53d46ba5578cc4ULL},  {50, 0xcfd7a62a52d5cdb0ULL},
    {54, 0xece1bca13ff6db7cULL},  {58, 0x276901110c0886ccULL},  {63, 0xcd35d09e5744eeebULL},
    {67, 0xca366889390bf35fULL},  {71, 0x7bf67554c2d988aeULL},  {76, 0x66cfbfa97cf2cdd3ULL},
    {80, 0xa908b52014e555f0ULL},  {84, 0x6f32ba9b231dded6ULL},  {88, 0xd72a422c85d5c17eULL},
    {92, 0xfebdc086c0aa7081ULL},  {96, 0x5cbd47d2f6b122ddULL},  {100, 0x5d9f3e265fc1b989ULL},
    {104, 0x18967f2395f4053fULL}, {108, 0xbb07850226bdcd81ULL}, {112, 0x4444e2f7f5a28e42ULL},
    {116, 0x85da62bbbb3b9de0ULL}, {120, 0x46a5e14b26e8f8e6ULL}, {124, 0x8edabe3c8ee0c778ULL},
    {129, 0xe8ca9d89f87e911cULL}, {133, 0x4c3adde4528a9008ULL}, {137, 0x25dd4a1e4ff55fe7ULL},
    {141, 0xfc357af0ca2aeb14ULL}, {145, 0xcd78f0476929e7a8ULL}, {149, 0x90c6735c47d444aeULL},
    {153, 0x670fb0f3f5330391ULL}, {157, 0x9b718995ed13ec27ULL}, {162, 0x65767b4a92545a18ULL},
    {166, 0xb2bb6841a3b30de8ULL}, {203, 0x772cc8288a503c18ULL}, {211, 0x7e2ff6586e28e9b3ULL},
    {216, 0x1745709140c40345ULL}, {220, 0x6a9346420b06d4e7ULL}, {224, 0x6edff9a1cb3dd06eULL},
    {228, 0x4c4967c94688899aULL}, {232, 0x6092bceeabf6327fULL}, {236, 0x0551140fd996a4fcULL},
    {240, 0x374f2aa25b617195ULL}, {244, 0x20c4206a530ef5f4ULL}, {249, 0x541f954761bc3a4fULL},
    {253, 0xba2162ee8ff0decdULL}, {257, 0xa3809c6f6d5e48a4ULL}, {261, 0xfb2877fab18e93b3ULL},
    {265, 0xf197f800f070514fULL}, {269, 0x9a1e00a5cc696ab9ULL}, {273, 0xe16947493191098bULL},
    {277, 0x49c33c56c5884872ULL}, {281, 0x7fc1972a8f246ff3ULL}, {285, 0x38beeca17361a86fULL},
    {301, 0x0deb35ba059ef2a6ULL}, {306, 0x102c44b42581c306ULL}, {310, 0x15717eec97eb273dULL},
    {321, 0xe227253538b45a48ULL}, {325, 0xc45efcacbce90917ULL}, {329, 0x1ec65d193981e6cdULL},
    {334, 0x27e4a0d8dabcb3acULL}, {338, 0x3e23fc630f327155ULL}, {351, 0x46efa6a17417e9e0ULL},
    {355, 0x9fc967b78604abdfULL}, {359, 0x4bdeb797c62deda6ULL}, {370, 0x49cdedf24c959280ULL},
    {378, 0x52ff86a601f81307ULL}, {384, 0x29248a8c7b297906ULL}, {391, 0x56d2f111a7de9d12ULL},
    {395, 0x028a273bec5d558fULL}, {403, 0x086eeda625e1e1b2ULL}, {409, 0x8c9c07b909e4e7f5ULL},
    {413, 0xc782ee923dceb827ULL}, {417, 0xae3ce5f40cb05187ULL}, {421, 0x0910f511d42c6280ULL},
    {425, 0xd4b8f82118509f7fULL}, {429, 0x6c0056c4ac32aa7fULL}, {433, 0x51921fdde41d3b52ULL},
    {437, 0x76f2dca664e066a1ULL}, {444, 0xf15953b391f1b86cULL}, {448, 0xaae2a25e6139a4d1ULL},
    {501, 0xa22e0fc5be077334ULL}, {555, 0xdf331f571bd26a3dULL}, {562, 0x597c79422aa8a935ULL},
    {573, 0xc6aa45d2cca4065bULL}, {578, 0xe2ecd6411de5eaacULL}, {604, 0x568ef92b74141f54ULL},
    {608, 0x8813263543cf3947ULL}, {613, 0xcf0dc7521695f775ULL}, {618, 0xf4ced9b4dd4dd996ULL},
    {622, 0x9039204979ccf5c1ULL}, {634, 0xa19fd44345969eb2ULL}, {638, 0x3783ee1a2759d027ULL},
    {642, 0xa4e455d179521bfcULL}, {647, 0xc3060b96671d16a1ULL}, {651, 0xd920fb285a2f0e3dULL},
    {800, 0xffb0cfe6614ee2a4ULL}, {807, 0x1962f3c9cb3b64eeULL}, {812, 0xa59abb69d4a2fdbaULL},
    {817, 0xa4283ad18e074577ULL}, {822, 0x9edd70d192e3ceb5ULL}, {826, 0x801e96e599c01222ULL},
    {830, 0x57ab6484d6f4f3d3ULL}, {848, 0x985cbfe814579e22ULL},
};

// FNV-1a over the texts folded in.
class Fingerprint {
public:
    void Add(const std::string& text) {
        for (const unsigned char c : text) {
            value_ ^= c;
            value_ *= 1099511628211ULL;
        }
        value_ ^= 0xff;
        value_ *= 1099511628211ULL;
    }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 1469598103934665603ULL;
};

std::string Describe(const TutorMove& move) {
    std::ostringstream text;
    text << static_cast<int>(move.kind) << " card " << move.card << " to " << move.targetKind << "/"
         << move.targetIndex << " from " << move.source.left << "," << move.source.top << " at "
         << move.target.left << "," << move.target.top;
    return text.str();
}

class TutorMovesKeptTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        InstallGameFlowHooks();
    }
    void TearDown() override {
        RemoveGameFlowHooks();
        PlayTest::TearDown();
    }

    // What the engine shows of a position after the tutor's search.
    std::string After() {
        std::ostringstream text;
        text << Table() << " undo " << UndoSteps() << " redo " << RedoSteps() << " log "
             << MoveLog[0] << "|" << MoveLog[1] << " history " << TutorHistory << " moved "
             << MainGame.PlayerHasMoved << " fill " << MainGame.FillState << " pass "
             << MainGame.DealPass << " score " << CurrentScore() << " won "
             << GetStateFlag(GameWonFlag) << " playing " << GetStateFlag(GameInProgress);
        return text.str();
    }
    std::string Calls() {
        std::string text;
        for (const std::string& call : painter.calls)
            if (call.rfind("arrow", 0) == 0 || call.rfind("shadow", 0) == 0) text += call + ";";
        for (const std::string& call : shell.calls)
            if (call.rfind("demo", 0) == 0) text += call + ";";
        for (const std::string& text2 : messages.texts)
            text += text2 + ";";
        painter.calls.clear();
        shell.calls.clear();
        messages.texts.clear();
        return text;
    }

    // The hint on the position, as the player asks for it; the hint is then taken away.
    void AddHint(Fingerprint& print) {
        Calls();
        const bool found = TutorFindMove(false);
        print.Add(std::string("hint ") + (found ? "found " : "none ") + Describe(LastTutorMove()) +
                  " " + Calls() + " " + After());
        StopTutorDemo(true);
    }

    // One move of the demo from the position, which is then put back.
    void AddDemoMove(Fingerprint& print) {
        const EngineCopy position;
        Calls();
        MainGame.TutorState = TutorDemoRunning;
        const bool found = TutorFindMove(true);
        print.Add(std::string("demo ") + (found ? "found " : "none ") + Describe(LastTutorMove()) +
                  " " + Calls() + " " + After());
        position.Restore();
        StopTutorDemo(true);
    }

    std::uint64_t PlayGame(int game) {
        Fingerprint print;
        for (const std::string& deal : kDeals) {
            Start(game, deal);
            std::mt19937 random(static_cast<unsigned>(game * 131 + std::stoll(deal) % 1000));
            for (int round = 0; round < kRounds && InPlay(); ++round) {
                AddDemoMove(print);
                if (!InPlay()) break;
                AddHint(print);
                if (!InPlay()) break;
                if (!RandomMove(random)) break;
            }
        }
        return print.Value();
    }
};

TEST_F(TutorMovesKeptTest, HintsAndDemoMovesAreTheOnesTheTutorGaveBefore) {
    const bool print = std::getenv("KEL_PRINT_TUTOR_FINGERPRINTS") != nullptr;
    // The sample is drawn once, when the fingerprints are printed; a check plays the games
    // kept, so that a game added to the catalogue leaves the sample as it was.
    std::vector<int> games;
    if (print) {
        games = SampledGames();
    } else {
        const std::vector<int> tutorGames = TutorGames();
        for (const auto& [game, fingerprint] : kFingerprints) {
            EXPECT_NE(std::find(tutorGames.begin(), tutorGames.end(), game), tutorGames.end())
                << "game " << game << " no longer offers the tutor";
            games.push_back(game);
        }
    }
    ASSERT_GE(games.size(), 30u);
    for (const int game : games) {
        ResetCoreGlobals();
        ProgramFolderPath = std::string(KEL_PROGRAM_DIR "/");
        ASSERT_TRUE(MainGame.LoadGameList());
        ForgetLastTutorMove();
        const std::uint64_t value = PlayGame(game);
        if (print) {
            std::cout << "    {" << game << ", 0x" << std::hex << std::setw(16) << std::setfill('0')
                      << value << std::dec << "ULL},\n";
            continue;
        }
        const auto it = kFingerprints.find(game);
        ASSERT_NE(it, kFingerprints.end()) << "no fingerprint kept for game " << game;
        EXPECT_EQ(value, it->second) << "game " << game;
    }
}

} // namespace
} // namespace kel::testing
