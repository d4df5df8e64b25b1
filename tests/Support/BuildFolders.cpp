/*
 * Answers with folder paths fixed when the program is compiled.
 */
#include "Support/BuildFolders.h"

std::filesystem::path ShippedContentFolder() {
    return PEARL_CONTENT_FOLDER;
}

std::filesystem::path ProgramFolder() {
    return PEARL_PROGRAM_FOLDER;
}
