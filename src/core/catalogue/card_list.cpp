/*
 * Fills the card list by scanning the index. fillCardList resets the list and the search texts and
 * opens a progress display. For each entry FilterPass checks the entry and then its card record,
 * and a card that passes goes both to ListBuilder and to the search texts. ListBuilder's
 * destructor hands the gathered names to the list and ends the progress, so this happens both at
 * the normal end and when a file error unwinds the fill.
 */
#include "core/catalogue/card_list.h"

#include "core/catalogue/card_index.h"

#include <iterator>

namespace strakon {
namespace {

constexpr const char* kTypeGroups[] = {"Command", "ISMech", "ClanMech", "Vehicle", "Battle Armor", "Mission"};
// Must equal the number of names in kTypeGroups.
constexpr int kGroupCount = 6;

int typeGroup(const std::string& cardType)
{
    for (int i = 0; i < kGroupCount; ++i)
        if (cardType == kTypeGroups[i])
            return i;
    return -1;
}

// Fills `groups` (one per type group, or one for the alphabetical list) and hands the lines over
// in display order at the end, also when a file error cuts the fill short.
class ListBuilder {
public:
    ListBuilder(AppState& state, CardListOrder order)
        : state_(state), order_(order), groups_(order == CardListOrder::ByType ? kGroupCount : 1)
    {
    }

    // A whole fill selects its first line; one cut short by an error selects nothing.
    void finish() { selectFirst_ = true; }

    // Runs also while an exception unwinds. ByType groups are joined in kTypeGroups order, and
    // only the single alphabetical group is sorted.
    ~ListBuilder()
    {
        if (order_ == CardListOrder::Alphabetical)
            state_.collation.sort(groups_[0]);
        std::vector<std::string> lines = std::move(groups_[0]);
        for (std::size_t g = 1; g < groups_.size(); ++g)
            lines.insert(lines.end(), std::make_move_iterator(groups_[g].begin()),
                         std::make_move_iterator(groups_[g].end()));
        state_.cardList.assignInOrder(std::move(lines));
        if (selectFirst_ && !state_.cardList.empty())
            state_.cardList.selected = 0;
        state_.progress->end();
    }

    void add(const CardIndexEntry& entry, const CardRecord& card)
    {
        if (order_ == CardListOrder::Alphabetical) {
            groups_[0].push_back(entry.Name);
        } else if (const int group = typeGroup(card.CardType); group >= 0) {
            groups_[std::size_t(group)].push_back(entry.Name);
        }
    }

private:
    AppState& state_;
    CardListOrder order_;
    std::vector<std::vector<std::string>> groups_;
    bool selectFirst_ = false;
};

} // namespace

CardListOrder preferredCardListOrder(const SettingsRecord& settings)
{
    return settings.AlphOrder ? CardListOrder::Alphabetical : CardListOrder::ByType;
}

void fillCardList(AppState& state, CardListOrder order)
{
    state.cardList.clear();
    IndexScan scan(state.folders);
    // recordCount includes the header, hence the minus one, clamped at 0 for an empty index.
    state.cardSearch.clear(std::size_t(std::max<std::int64_t>(scan.recordCount() - 1, 0)));
    state.progress->begin(scan.recordCount(), kFillingCardListTitle);
    // Built after begin() so that its destructor's end() always pairs with it. It is declared
    // before the reader and the filter, so it is destroyed after them.
    ListBuilder list(state, order);
    CardReader cards(state.folders);
    FilterPass filter(state, cards);
    CardIndexEntry entry;
    while (scan.next(entry)) {
        if (filter.passesEntry(entry)) {
            const CardRecord card = cards.read(entry);
            if (filter.passesCard(entry, card)) {
                list.add(entry, card);
                state.cardSearch.add(entry.Name, card);
            }
        }
        state.progress->step();
    }
    // Reached only when the scan completes; a throw skips it, so no line is selected.
    list.finish();
}

} // namespace strakon
