#pragma once

#include <QString>

class AtelierCore;

// The files an atelier keeps between runs, and what the load, the save, the
// backup and the reset do with each of them. Each of those goes through this
// table in its order, so a file's part in them is set here alone.
namespace datafile {

enum class Folder {
    Data,    // the data folder
    Program, // the atelier's own folder (the picture in the frame)
};

// What the load reads from a file into the game state.
enum class Holds {
    Nothing,     // the file is read where it is used
    Shelf,       // the books on the shelf; every save writes it
    Keywords,    // the keyword lists news titles are judged by
    DetourItems, // the items of the detour `detour`
};

// What the load does with a file that is not there.
enum class WhenMissing {
    Left,    // the state has its defaults meanwhile
    Created, // a new file with the content a new atelier starts with
};

struct DataFile {
    const char* name;
    Folder folder = Folder::Data;
    Holds holds = Holds::Nothing;
    int detour = 0; // 1 to 3, for Holds::DetourItems
    WhenMissing whenMissing = WhenMissing::Left;
    bool backedUp = false; // copied with each save, brought back when lost
    bool reset = false;    // deleted by the reset
};

// The order is the backup's and the load's.
inline constexpr DataFile kDataFiles[] = {
    {.name = "book", .holds = Holds::Shelf, .backedUp = true, .reset = true},
    {.name = "keyword", .holds = Holds::Keywords, .whenMissing = WhenMissing::Created, .backedUp = true},
    {.name = "diary", .backedUp = true},
    {.name = "word", .whenMissing = WhenMissing::Created, .backedUp = true, .reset = true},
    {.name = "url", .whenMissing = WhenMissing::Created, .backedUp = true, .reset = true},
    {.name = "treasure", .whenMissing = WhenMissing::Created, .backedUp = true, .reset = true},
    {.name = "picture", .whenMissing = WhenMissing::Created, .backedUp = true, .reset = true},
    {.name = "rdf1", .holds = Holds::DetourItems, .detour = 1, .backedUp = true},
    {.name = "rdf2", .holds = Holds::DetourItems, .detour = 2, .backedUp = true},
    {.name = "rdf3", .holds = Holds::DetourItems, .detour = 3, .backedUp = true},
    {.name = "pic.bmp", .folder = Folder::Program, .backedUp = true, .reset = true},
    // The conversation log keeps only what was said; it outlives the reset.
    {.name = "backlog"},
};

// Where the file lives in the atelier.
QString pathOf(const AtelierCore& a, const DataFile& file);
// The file of the table by its name as written there; none for any other name.
const DataFile* named(const QString& name);

} // namespace datafile
