/*
 * Keeps the names of a list box in a vector together with the index of the selected name.
 * CheckList pairs each name with a tick flag at the same index. Inserts and removals shift
 * selected so that it keeps naming the same item. CheckList adds names only through NameList::add
 * and puts the flag at the index that call returns.
 */
#include "core/app/name_list.h"

#include <algorithm>

namespace strakon {

int NameList::add(const std::string& name, const Collation& collation)
{
    // The default is to append. This covers an unsorted list, an empty one, and a name that sorts
    // at or after the last name.
    auto at = names_.end();
    // Names often come in order already (the card list into the banned choices): one comparison
    // then finds the place.
    if (sorted_ && !names_.empty() && collation(names_.back(), name) > 0)
        at = std::upper_bound(names_.begin(), names_.end(), name,
                              [&](const std::string& a, const std::string& b) { return collation(a, b) < 0; });
    // upper_bound places a name after any equal ones. For example, adding "b" to {"a","c"} puts it
    // at index 1.
    const int index = int(at - names_.begin());
    names_.insert(at, name);
    // A selection at or past the insertion point moves up by one, so selected 1 with an insert at
    // 1 becomes 2. A selection of -1 is untouched.
    if (selected >= index)
        ++selected;
    return index;
}

void NameList::assignInOrder(std::vector<std::string> names)
{
    // The order is taken as given even for a sorted list, and the selection is dropped.
    names_ = std::move(names);
    selected = -1;
}

void NameList::clear()
{
    names_.clear();
    selected = -1;
}

bool NameList::contains(const std::string& name) const { return indexOf(name) >= 0; }

bool NameList::containsIgnoringCase(const std::string& name) const
{
    return std::any_of(names_.begin(), names_.end(), [&](const std::string& n) { return equalsIgnoreCase(n, name); });
}

int NameList::indexOf(const std::string& name) const
{
    // Exact, case-sensitive match on the first occurrence, unlike the collation that places names.
    const auto it = std::find(names_.begin(), names_.end(), name);
    return it == names_.end() ? -1 : int(it - names_.begin());
}

void NameList::remove(int index)
{
    // `index` must lie in 0..size()-1.
    names_.erase(names_.begin() + index);
    // Removing the selected item clears the selection, and a selection after it moves down by one.
    if (selected == index)
        selected = -1;
    else if (selected > index)
        --selected;
}

const std::string* NameList::selectedName() const
{
    // Also guards against a public `selected` set past the end.
    return selected >= 0 && selected < int(names_.size()) ? &names_[std::size_t(selected)] : nullptr;
}

void CheckList::add(const std::string& name, bool checked, const Collation& collation)
{
    const int index = list_.add(name, collation);
    // The flag goes to the index the name took, so it stays next to its name.
    checked_.insert(checked_.begin() + index, checked);
}

void CheckList::clear()
{
    list_.clear();
    checked_.clear();
}

void CheckList::checkAll(bool checked) { std::fill(checked_.begin(), checked_.end(), checked); }

bool CheckList::isChecked(const std::string& name) const
{
    const int i = list_.indexOf(name);
    // A name not in the list counts as unticked. With duplicates, the first one's flag answers.
    return i >= 0 && checked_[std::size_t(i)];
}

void CheckList::setChecked(const std::string& name, bool checked)
{
    const int i = list_.indexOf(name);
    if (i >= 0)
        checked_[std::size_t(i)] = checked;
}

// An empty list counts as all ticked.
bool CheckList::allChecked() const { return std::all_of(checked_.begin(), checked_.end(), [](bool c) { return c; }); }

std::vector<std::string> CheckList::uncheckedNames() const
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < checked_.size(); ++i)
        if (!checked_[i])
            names.push_back(list_[i]);
    return names;
}

} // namespace strakon
