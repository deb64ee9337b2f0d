#include "core/painter_service.h"

#include <algorithm>

#include "core/game_rules.h"
#include "core/globals.h"
#include "core/rule_params.h"
#include "core/standin_layout.h"

namespace kel {

namespace {
class NullPainterService final : public PainterService {
public:
    void DrawCardBack(int, int, int, int, PaintCanvas) override {}
    int FannedCardX(int cellIndex, int row) override {
        // Places are pure arithmetic on the layout globals, so they stay right unpainted.
        const int x = row >= 0 && row < static_cast<int>(TableauX.size())
                          ? TableauX[static_cast<std::size_t>(row)]
                          : 0;
        return x + cellIndex * (CardWidth + 2);
    }
};
NullPainterService nullPainter;
PainterService* currentPainter = &nullPainter;
} // namespace

void PainterService::SetupGame() {
    // The rules are the game flow's to load; a game without piles has nothing to place.
    if (Rule(RuleCardCount) != 0) ApplyStandInLayout();
}

PainterService& Painter() {
    return *currentPainter;
}

void SetPainterService(PainterService* service) {
    currentPainter = service ? service : &nullPainter;
}

} // namespace kel
