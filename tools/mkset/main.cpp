// mkset: turns a readable card list into a set file.
//   mkset INPUT.txt OUTPUT.set

#include "set_text.h"

#include "core/io/file_error.h"

#include <fstream>
#include <iostream>

// Exit codes match mkprices: 2 for usage, 3 when the input cannot be opened or the output cannot
// be written, and 1 when the list's content is refused.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: mkset INPUT.txt OUTPUT.set\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 3;
    }
    try {
        const strakon::SetText set = strakon::parseSetText(in);
        // Parsing finishes before writeSetFile creates the output, so a list with a faulty line
        // never creates OUTPUT.set.
        strakon::writeSetFile(strakon::Path::fromNative(argv[2]), strakon::setFileRecords(set));
    } catch (const strakon::SetTextError& e) {
        std::cerr << argv[1] << ": " << e.what() << "\n";
        return 1;
    } catch (const strakon::FileError& e) {
        std::cerr << argv[2] << ": " << e.what() << "\n";
        return 3;
    }
    return 0;
}
