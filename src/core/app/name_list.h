#pragma once

#include "core/io/text.h"

#include <string>
#include <vector>

namespace strakon {

// The names of a list or drop-down of the windows, with its selection. A sorted list places each
// new name by the collation, as a sorted list box does.
class NameList {
public:
    explicit NameList(bool sorted = false) : sorted_(sorted) {}

    // Returns the index the name went to.
    int add(const std::string& name, const Collation& collation = caselessCompare);
    // Replaces the names by `names`, given in the list's order already.
    void assignInOrder(std::vector<std::string> names);
    void clear();
    bool contains(const std::string& name) const;
    bool containsIgnoringCase(const std::string& name) const;
    int indexOf(const std::string& name) const;
    void remove(int index);

    const std::vector<std::string>& names() const { return names_; }
    std::size_t size() const { return names_.size(); }
    bool empty() const { return names_.empty(); }
    const std::string& operator[](std::size_t i) const { return names_[i]; }

    // -1: nothing selected.
    int selected = -1;
    const std::string* selectedName() const;

private:
    bool sorted_;
    std::vector<std::string> names_;
};

// A check list (the filter's set and affiliation lists): names, each ticked or not.
class CheckList {
public:
    explicit CheckList(bool sorted = false) : list_(sorted) {}
    void add(const std::string& name, bool checked, const Collation& collation = caselessCompare);
    void clear();
    void checkAll(bool checked);
    bool isChecked(const std::string& name) const;
    void setChecked(const std::string& name, bool checked);
    bool allChecked() const;
    // The names not ticked, in the list's order.
    std::vector<std::string> uncheckedNames() const;
    const NameList& items() const { return list_; }
    bool empty() const { return list_.empty(); }

private:
    NameList list_;
    std::vector<bool> checked_;
};

} // namespace strakon
