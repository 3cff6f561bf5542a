#pragma once

namespace yq {
class ListGrid;
class Prompt;
struct LibraryFileList;
}

namespace yq::office {

// The library's file list as its windows show it: cleared to its header
// with the layout's widths, then the rows found (a failed search says so
// after the rows it read).
void resetLibraryGrid(ListGrid& grid);
void appendLibraryFiles(ListGrid& grid, const LibraryFileList& found, Prompt& prompt);

} // namespace yq::office
