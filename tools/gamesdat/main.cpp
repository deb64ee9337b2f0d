// kel-gamesdat: turns the game records of data/games/ into GAMES.DAT.
//   kel-gamesdat PARAMETER_TABLE SOURCE_FOLDER OUTPUT_FILE
// A record that fails a check stops the tool (exit 1) with a message naming the
// record's file, the game and the parameter; nothing is written then.
#include "tools/gamesdat/gamesdat_source.h"
#include "tools/gamesdat/gamesdat_writer.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: kel-gamesdat PARAMETER_TABLE SOURCE_FOLDER OUTPUT_FILE\n");
        return 2;
    }
    std::string error;
    kel::gamesdat::ParameterTable table;
    if (!table.Load(argv[1], error)) {
        std::fprintf(stderr, "kel-gamesdat: %s\n", error.c_str());
        return 1;
    }
    std::vector<kel::gamesdat::GameRecord> games;
    if (!kel::gamesdat::LoadGameSources(argv[2], table, games, error)) {
        std::fprintf(stderr, "kel-gamesdat: %s\n", error.c_str());
        return 1;
    }
    if (!kel::gamesdat::WriteGamesFile(argv[3], kel::gamesdat::BuildGamesFile(games), error)) {
        std::fprintf(stderr, "kel-gamesdat: %s\n", error.c_str());
        return 1;
    }
    std::printf("kel-gamesdat: %zu games written to %s\n", games.size(), argv[3]);
    return 0;
}
