// One harness per reader of outside data, chosen by STRAKON_FUZZ_READER at compile time. Each
// run writes the input into a fixed file of a private program folder and calls the reader; a
// FileError is an expected answer to a damaged file, anything else escaping is a finding.

#include "core/app/folders.h"
#include "core/app/preferences.h"
#include "core/catalogue/card_index.h"
#include "core/catalogue/card_record.h"
#include "core/catalogue/custom_cards.h"
#include "core/catalogue/custom_install.h"
#include "core/catalogue/set_install.h"
#include "core/collection/collection.h"
#include "core/collection/trade_log.h"
#include "core/collection/user_set_file.h"
#include "core/deck/banned_list.h"
#include "core/deck/deck_file.h"
#include "core/display/price_file.h"
#include "core/io/file_error.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#ifndef STRAKON_FUZZ_READER
#error "STRAKON_FUZZ_READER must name the reader"
#endif

using namespace strakon;
namespace fs = std::filesystem;

namespace {

// The enumerator names must match what STRAKON_FUZZ_READER expands to. Since kReader is a
// compile-time constant, only one case of the switch in run does any work.
enum Reader { card_index, set_file, settings, html_style, deck_file, banned_list, user_set, trade_log, price_file,
              custom_cards };
constexpr Reader kReader = STRAKON_FUZZ_READER;

const Folders& folders()
{
    // Created once per process; every run starts from emptied folders.
    static const Folders f = [] {
        // mkdtemp replaces the six X's with characters that make a new directory. If it fails the
        // process aborts, since no run could take place.
        char tmpl[] = "/tmp/strakon-fuzz-XXXXXX";
        if (!mkdtemp(tmpl))
            std::abort();
        // Kept static so the capture-less atexit handler can reach it to remove the whole tree at
        // exit.
        static const std::string root = tmpl;
        std::atexit([] { std::error_code ec; fs::remove_all(root, ec); });
        Folders made{Path::fromNative(root + "/DeckBuilder"), Path::fromNative(root + "/Art")};
        fs::create_directories(made.program.native());
        fs::create_directories(made.art.native());
        return made;
    }();
    return f;
}

// Removes everything inside the folder but keeps the folder itself, which later runs write into.
void emptyFolder(const Path& dir)
{
    for (const auto& e : fs::directory_iterator(dir.native()))
        fs::remove_all(e.path());
}

// Truncates and writes the input. It aborts if the write fails, so a file that was never written
// is not mistaken for the reader's answer.
void put(const Path& path, const std::uint8_t* data, std::size_t size)
{
    std::ofstream out(path.native(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    if (!out)
        std::abort();
}

Path prog(const char* name) { return folders().program / Path::fromNative(name); }

void run(const std::uint8_t* data, std::size_t size)
{
    const Folders& f = folders();
    switch (kReader) {
    case card_index: {
        put(indexPath(f), data, size);
        // Each reader call has its own try, so a FileError from one still lets the calls after it
        // run on the same bytes.
        try { (void)readIndexVersion(f); } catch (const FileError&) {}
        try {
            IndexScan scan(f);
            CardIndexEntry e;
            while (scan.next(e)) {}
        } catch (const FileError&) {}
        // Lookups for an empty name, names at both ends of the order and in the middle, and a
        // single high byte, to exercise the search paths.
        for (const char* name : {"", "Aardvark", "Mad Cat", "zzzz", "\xff"})
            try { (void)findEntry(f, name); } catch (const FileError&) {}
        break;
    }
    case set_file: {
        // The leading bytes are decoded straight as one record, zero-padded when the input is
        // shorter than a record.
        CardRecord::Bytes bytes{};
        std::copy_n(data, std::min(size, bytes.size()), bytes.begin());
        (void)CardRecord::decode(bytes);
        put(f.art / "Fuzz.set", data, size);
        try { (void)readInstallSetMenu(f); } catch (const FileError&) {}
        try { (void)readSetCards(f, "Fuzz"); } catch (const FileError&) {}
        AppState state;
        state.folders = f;
        try { installSet(state, "Fuzz.set"); } catch (const FileError&) {}
        // Again, now merging into the index the first install made.
        try { installSet(state, "Fuzz.set"); } catch (const FileError&) {}
        break;
    }
    case settings:
        put(prog(kSettingsFile), data, size);
        try { (void)readSettingsFile(f); } catch (const FileError&) {}
        break;
    case html_style:
        put(prog(kHtmlStyleFile), data, size);
        try { (void)readHtmlStyleFile(f); } catch (const FileError&) {}
        break;
    case deck_file: {
        const Path path = prog("Fuzz.dkf");
        put(path, data, size);
        // Names that are empty or start with 'X' count as unknown. The others are found, with a
        // type that alternates by the parity of the name's length, so both card types reach the
        // reader.
        CardLookup lookup = [](const std::string& name) -> std::optional<CardRecord> {
            if (name.empty() || name[0] == 'X')
                return std::nullopt;
            CardRecord c;
            c.Name = name;
            c.CardType = name.size() % 2 ? "ISMech" : "Command";
            return c;
        };
        Deck deck;
        // The third argument is one of 'A', 'T' or 'M', chosen by the input length modulo 3.
        try { (void)readDeckFile(path, deck, "ATM"[size % 3], lookup); } catch (const FileError&) {}
        break;
    }
    case banned_list:
        put(prog(kBannedFile), data, size);
        try { (void)readBannedFile(f); } catch (const FileError&) {}
        break;
    case user_set: {
        put(userFilePath(f, "Fuzz"), data, size);
        // Covers two set names and the empty name, each looked up both read-only and through the
        // writing calls below.
        for (const char* set : {"Limited", "Unlimited", ""}) {
            try { (void)readBlock(f, "Fuzz", set); } catch (const FileError&) {}
            try {
                UserSetFile file(f, "Fuzz", RecordFile::Mode::Read);
                (void)file.blocksReachEnd();
                for (auto match : {UserSetFile::Match::SetName, UserSetFile::Match::SetNameAndDelineator})
                    if (auto block = file.findBlock(set, match))
                        (void)file.findCard(*block, "Mad Cat");
            } catch (const FileError&) {}
            try { (void)setCollected(f, "Fuzz", set, "Mad Cat", true); } catch (const FileError&) {}
            // A negative quantity, so the writer also meets a subtraction.
            try { (void)addTradeQty(f, "Fuzz", set, "Mad Cat", -3); } catch (const FileError&) {}
            try { (void)setAllCollected(f, "Fuzz", set, true); } catch (const FileError&) {}
        }
        break;
    }
    case trade_log:
        put(tradeLogPath(f), data, size);
        try { (void)readTrades(f, "Fuzz"); } catch (const FileError&) {}
        try { (void)readTrades(f, ""); } catch (const FileError&) {}
        // Trade numbers at the lower bound, a few small ones, and kMaxTradeNumber.
        for (int n : {0, 1, 2, 7, kMaxTradeNumber})
            try { (void)readTrade(f, n); } catch (const FileError&) {}
        break;
    case price_file:
        put(prog(kPriceFile), data, size);
        for (const char* name : {"", "Aardvark", "Mad Cat", "zzzz"})
            try { (void)findPrice(f, name); } catch (const FileError&) {}
        break;
    case custom_cards: {
        put(prog(kCustomFile), data, size);
        CustomCardFile file(prog(kCustomFile));
        try {
            const int count = file.count();
            // Walks at most 64 records. The break stops the walk once nextRecord no longer moves
            // forward, for example when it wraps around to the start.
            for (int i = 0, shown = 0; i < count && shown < 64; i = nextRecord(i, count), ++shown) {
                (void)fieldsOfCard(file.read(i));
                if (nextRecord(i, count) <= i)
                    break;
            }
            (void)tenForward(0, count);
            (void)tenBack(0, count);
            (void)previousRecord(0, count);
        } catch (const FileError&) {}
        // Installs the custom cards from the fuzzed file.
        try { installCustomCards(f); } catch (const FileError&) {}
        // The same bytes as a file merged into the custom card file.
        put(prog("Merge.dbc"), data, size);
        try { mergeCustomFiles(f, {prog("Merge.dbc")}); } catch (const FileError&) {}
        break;
    }
    }
}

} // namespace

// libFuzzer entry point. Both folders are emptied first so that no file left by an earlier input
// affects this run. It always returns 0.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    emptyFolder(folders().program);
    emptyFolder(folders().art);
    run(data, size);
    return 0;
}
