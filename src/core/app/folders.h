#pragma once

#include "core/io/path.h"

#include <string>
#include <vector>

namespace strakon {

// A picture the program always ships: an executable's folder that holds it is a portable program
// folder (when it is writable too).
inline constexpr char kPortableMarker[] = "affol.jpg";
// The name of the shared folder (beside the executable's bin/) and of the per-user folder.
inline constexpr char kDataFolderName[] = "strakon-deck-builder";

// Where the per-user folder goes, as the environment of the user who started the program says:
// $XDG_DATA_HOME and $HOME (empty when unset).
struct UserEnvironment {
    Path dataHome;
    Path home;
};

// All paths without a trailing separator.
struct Folders {
    // Everything the program writes: preferences, index, collections, trades, decks by default.
    Path program;
    // The set files and the card pictures.
    Path art;
    // The shipped read-only files (pictures, prices, help); the program folder itself when portable.
    Path shared;
    // The shipped sample catalogue, which a new user's Art folder starts with.
    Path samples;

    // Portable when the executable's folder is writable and holds the shipped files: the program
    // folder is that folder, with "Art" beside it. Otherwise the program folder is the user's own,
    // $XDG_DATA_HOME/strakon-deck-builder (~/.local/share/... by default), with "Art" inside it,
    // and the shipped files are shared: in ../share/strakon-deck-builder beside the executable's
    // bin/ folder, or, for a portable folder the user cannot write, in that folder and its Art.
    static Folders forExecutable(const Path& executablePath, const UserEnvironment& environment);
    // A portable program folder, and "Art" beside it.
    static Folders forProgramFolder(const Path& programFolder);

    bool portable() const { return shared == program; }
};

// The shipped file `name`: the program folder's own copy when it holds one, else the shared one
// (which is named also when it is not there). Names match whatever their letter case.
Path shippedFile(const Folders& folders, const Path& name);
// Names of the shipped files ending in `suffix` (exact case), of the program folder and the shared
// folder, each name once, in name order. A folder that cannot be listed adds none.
std::vector<Path> shippedFileNames(const Folders& folders, const std::string& suffix);

// The first start of an installed program: creates the user's program folder, and the Art folder
// in it, when it is not there yet, is created and given the sample catalogue. A portable program
// folder is left as it is.
void prepareProgramFolder(const Folders& folders);

} // namespace strakon
