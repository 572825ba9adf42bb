#include "core/deck/draw_odds.h"

#include <algorithm>
#include <charconv>

namespace strakon {
namespace {

// The card types of the odds, by the counters that count them, with their "Statistics" labels.
struct TypeCounter {
    Counter counter;
    const char* label;
};
constexpr TypeCounter kTypes[] = {
    {CommandQty, "Command Cards"}, {ResourceQty, "Resource Cards"}, {MechQty, "BattleMech Cards"},
    {MissionQty, "Mission Cards"}, {VehicleQty, "Vehicle Cards"},   {BAQty, "Battle Armor Cards"},
};

std::vector<double> rowOf(std::int64_t deckSize, std::int64_t copies, int hand, int draws)
{
    std::vector<double> percent;
    for (int drawn = 0; drawn <= draws; ++drawn)
        percent.push_back(chanceOfOne(deckSize, copies, std::int64_t(hand) + drawn));
    return percent;
}

} // namespace

double chanceOfOne(std::int64_t deckSize, std::int64_t copies, std::int64_t seen)
{
    copies = std::min(copies, deckSize);
    seen = std::min(seen, deckSize);
    if (copies <= 0 || seen <= 0)
        return 0.0;
    // The chance of none: C(deckSize - copies, seen) / C(deckSize, seen), as a product of ratios
    // so that no binomial is ever formed. It reaches 0 once fewer other cards remain than are seen.
    double none = 1.0;
    for (std::int64_t i = 0; i < seen && none > 0.0; ++i)
        none *= double(deckSize - copies - i) / double(deckSize - i);
    return 100.0 * (1.0 - std::max(none, 0.0));
}

DrawOdds drawOdds(const Deck& deck, int hand, int draws)
{
    const std::int64_t deckSize = deck.totalCopies();
    DrawOdds odds;
    for (const std::string& entry : deck.entries)
        odds.cards.push_back({entryName(entry), rowOf(deckSize, entryCount(entry), hand, draws)});
    for (const TypeCounter& type : kTypes)
        if (const std::int64_t copies = deck.counter(type.counter); copies > 0)
            odds.types.push_back({type.label, rowOf(deckSize, copies, hand, draws)});
    return odds;
}

std::string percentText(double percent)
{
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, percent, std::chars_format::fixed, 1);
    return error == std::errc() ? std::string(text, end) : std::string();
}

} // namespace strakon
